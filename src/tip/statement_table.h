#pragma once
// The keyword tables: the statement table of scene runs, filled with the registered statement
// rows, and the declaration table (hist, int, macro) used by the resident script's load passes.
#include <span>
#include <string_view>
#include <unordered_map>

#include "tip/registry.h"

namespace tip {

class KeywordTable {
 public:
  // Adds the rows; false when a keyword is there already.
  bool Add(std::span<const StatementRow> rows);
  void Clear() { handlers_.clear(); }
  // The handler of a keyword (exact, case-sensitive), or null.
  StatementHandler Find(std::string_view keyword) const;

 private:
  struct Hash {
    size_t operator()(std::string_view text) const;
  };
  std::unordered_map<std::string_view, StatementHandler, Hash> handlers_;
};

const KeywordTable& StatementTable();
const KeywordTable& DeclarationTable();

}  // namespace tip
