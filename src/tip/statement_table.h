#pragma once
// The keyword tables: the statement table used during scene runs and the declaration table
// used by the resident script's load passes. Each subsystem provides its own {keyword, handler}
// list; statement_table.cpp assembles them.
#include <initializer_list>
#include <span>
#include <string_view>
#include <unordered_map>

namespace tip {

// A handler reads its parameters from the read position, which points into the line buffer
// just after the keyword and the blanks that follow it.
using StatementHandler = void (*)();

struct StatementEntry {
  std::string_view keyword;
  StatementHandler handler;
};

class KeywordTable {
 public:
  explicit KeywordTable(std::initializer_list<std::span<const StatementEntry>> lists);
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

// The lists of the script language itself.
std::span<const StatementEntry> DeclarationStatements();  // hist, int, macro
std::span<const StatementEntry> ControlStatements();      // rem, data, let, if ... call
std::span<const StatementEntry> DebugStatements();        // print

}  // namespace tip
