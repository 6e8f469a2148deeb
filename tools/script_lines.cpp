#include "script_lines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/text_encoding.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tiptool {

namespace {

// Physical line number of the current line's start, counted as the error report counts it: LF,
// CR and CR LF end a line, and a line joined by a block comment is on the line where it began.
int CurrentLineNumber(const tip::ScriptBuffer& buffer) {
  const uint8_t* position = tip::state.reader.line_start;
  if (!buffer.Contains(position)) return 0;
  int line = 1;
  for (const uint8_t* p = buffer.begin(); p < position; ++p)
    if (*p == '\n' || (*p == '\r' && (p + 1 == position || p[1] != '\n'))) ++line;
  return line;
}

std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// Splits at the commas that are outside quotes, parentheses and brackets.
std::vector<std::string> SplitParameters(std::string_view text) {
  std::vector<std::string> params;
  if (Trimmed(text).empty()) return params;
  int depth = 0;
  char quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (quote) {
      if (c == '\\') ++i;
      else if (c == static_cast<unsigned char>(quote)) quote = 0;
      else if (host::IsLeadByte(c)) ++i;
    } else if (c == '"' || c == '\'') {
      quote = static_cast<char>(c);
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if (c == ')' || c == ']') {
      depth = std::max(0, depth - 1);
    } else if (c == ',' && depth == 0) {
      params.push_back(Trimmed(text.substr(start, i - start)));
      start = i + 1;
    } else if (host::IsLeadByte(c)) {
      ++i;
    }
  }
  params.push_back(Trimmed(text.substr(std::min(start, text.size()))));
  return params;
}

std::string_view RestOfLine() {
  const auto* begin = reinterpret_cast<const char*>(tip::state.reader.pos);
  return {begin, std::strlen(begin)};
}

// The line in the line buffer, read position at its first non-blank character.
void ReadLine(int line, ScriptLines& lines) {
  if (*tip::state.reader.pos == '#') {
    tip::SkipBlanks(1);
    const int length = std::abs(tip::ReadIdentifier(tip::kNameLimit));
    const bool computed = std::memchr(tip::state.reader.ident_start, '?',
                                      static_cast<size_t>(tip::state.reader.pos - tip::state.reader.ident_start)) != nullptr;
    if (length > 0 && length <= tip::kNameLimit && !computed) lines.labels.push_back({std::string(tip::IdentText()), line});
    return;
  }
  if (*tip::state.reader.pos >= 0x80) return;  // message text
  const int length = tip::ReadIdentifier(tip::kNameLimit);
  if (length == 0 || tip::state.TipError) return;
  StatementLine statement;
  statement.line = line;
  if (length < 0 || length > tip::kNameLimit) {
    statement.keyword = std::string(reinterpret_cast<const char*>(tip::state.reader.ident_start),
                                    static_cast<size_t>(tip::state.reader.pos - tip::state.reader.ident_start));
  } else {
    statement.keyword = std::string(tip::IdentText());
    tip::SkipBlanks();
    statement.params = SplitParameters(RestOfLine());
  }
  lines.statements.push_back(std::move(statement));
}

}  // namespace

bool IsPlainName(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (host::IsLeadByte(c) && i + 1 < text.size()) {
      ++i;
      continue;
    }
    const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                      c == '.' || c == '#' || c >= 0xA0;
    if (!word) return false;
  }
  return true;
}

ScriptLines ReadScriptLines(const tip::ScriptBuffer& buffer) {
  ScriptLines lines;
  // Macros come from the resident script and from `macro` statements run later: a name that is
  // no macro yet is kept as text, as the resident script's first pass keeps it.
  tip::state.TipPhase = tip::kFirstPass;
  tip::state.reader.pos = buffer.begin();
  while (!tip::state.TipError && tip::ReadLogicalLine()) {
    const int line = CurrentLineNumber(buffer);
    const uint8_t* next = tip::state.reader.next_line;
    tip::ReadFromLine();
    if (tip::SkipBlanks()) ReadLine(line, lines);
    if (tip::state.TipError) break;
    tip::state.reader.pos = next;
  }
  if (tip::state.TipError) lines.error_line = CurrentLineNumber(buffer);
  return lines;
}

}  // namespace tiptool
