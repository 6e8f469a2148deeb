// The keyword table: every added keyword is found through the table's growth, near misses are
// not, a second row for a keyword is refused and the first one kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tip/statement_table.h"

namespace {
void First() {}
void Second() {}

TEST(KeywordTable, FindsEveryKeywordAcrossGrowthAndMissesTheRest) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("kw" + std::to_string(i));
  std::vector<tip::StatementRow> rows;
  for (const std::string& name : names) rows.push_back({name.c_str(), tip::Params{}, First});
  tip::KeywordTable table;
  EXPECT_EQ(table.Find("kw0"), nullptr);
  ASSERT_TRUE(table.Add(rows));
  for (const std::string& name : names) EXPECT_EQ(table.Find(name), &First) << name;
  for (const char* miss : {"", "kw", "kw300", "KW1", "kw1 ", "kw01"}) EXPECT_EQ(table.Find(miss), nullptr) << miss;
  table.Clear();
  EXPECT_EQ(table.Find("kw1"), nullptr);
}

TEST(KeywordTable, RefusesASecondRowForAKeyword) {
  const tip::StatementRow first[] = {{"goto", tip::Params{}, First}};
  const tip::StatementRow again[] = {{"goto", tip::Params{}, Second},
                                     {"gosub", tip::Params{}, Second}};
  tip::KeywordTable table;
  ASSERT_TRUE(table.Add(first));
  EXPECT_FALSE(table.Add(again));
  EXPECT_EQ(table.Find("goto"), &First);
  EXPECT_EQ(table.Find("gosub"), &Second);
}
}  // namespace
