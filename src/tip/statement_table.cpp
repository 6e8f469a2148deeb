#include "tip/statement_table.h"

#include "tip/registration_state.h"

namespace tip {

bool KeywordTable::Add(std::span<const StatementRow> rows) {
  bool fresh = true;
  for (const StatementRow& row : rows) fresh = handlers_.emplace(row.keyword, row.handler).second && fresh;
  return fresh;
}

StatementHandler KeywordTable::Find(std::string_view keyword) const {
  auto it = handlers_.find(keyword);
  return it == handlers_.end() ? nullptr : it->second;
}

size_t KeywordTable::Hash::operator()(std::string_view text) const {
  size_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

const KeywordTable& StatementTable() { return registrations.statements; }

const KeywordTable& DeclarationTable() {
  static const KeywordTable table = [] {
    KeywordTable declarations;
    declarations.Add(DeclarationStatements());
    return declarations;
  }();
  return table;
}

}  // namespace tip
