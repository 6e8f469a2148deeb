// `print` text [, value]: a line of debug text in the debug console.
#include <cstdio>
#include <string>

#include "host/debug_sink.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/statement_table.h"
#include "tip/tokens.h"

namespace tip {

namespace {
// Checked before each append: once more than 256 lines are held, host::DebugDropFirst runs before
// the new line is added.
constexpr size_t kDebugLineLimit = 256;

void StmtPrint() {
  host::DebugLines* sink = host::DebugSink();
  // Without a sink the statement returns before reading its parameters.
  if (!sink) return;
  std::string text(ReadStringParam());
  if (state.TipError) return;
  // The comma between the text and the optional value is optional.
  if (*state.reader.pos == ',') SkipBlanks(1);
  int32_t value = 0;
  const int answer = OptionalNumber(value);
  if (answer == kParamError) return;
  if (answer == kParamPresent) {
    char number[48];
    // The number follows the text with no separator; for example, -1 appends "-1 ( 0xFFFFFFFF )".
    std::snprintf(number, sizeof number, "%d ( 0x%X )", value, static_cast<unsigned>(value));
    text += number;
  }
  if (sink->lines.size() > kDebugLineLimit) host::DebugDropFirst();
  host::DebugAppend(text);
}

using enum Params;

constexpr StatementRow kDebugStatements[] = {
    {"print", kAfterKeyword, StmtPrint},
};
}  // namespace

std::span<const StatementRow> DebugStatements() { return kDebugStatements; }

}  // namespace tip
