#pragma once
// The keyword tables: the statement table of scene runs, filled with the registered statement
// rows, and the declaration table (hist, int, macro) used by the resident script's load passes.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tip/registry.h"

namespace tip {

// Every statement line looks its keyword up here, so the table is one flat array probed
// linearly and kept at most a quarter full: a lookup, hit or miss, touches one or two slots.
class KeywordTable {
 public:
  // Adds the rows; false when a keyword is there already (the first one stays).
  bool Add(std::span<const StatementRow> rows);
  void Clear();
  // The handler of a keyword (exact, case-sensitive), or null.
  StatementHandler Find(std::string_view keyword) const;

 private:
  struct Slot {
    uint32_t hash = 0;
    std::string_view keyword;
    StatementHandler handler = nullptr;  // null marks an empty slot
  };
  bool Insert(std::string_view keyword, StatementHandler handler);
  void Grow();
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

const KeywordTable& StatementTable();
const KeywordTable& DeclarationTable();

}  // namespace tip
