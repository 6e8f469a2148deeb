/*
 * Executes one logical line: reads it, looks its leading identifier up in a keyword table, calls
 * the handler and answers whether running goes on. The table in use is kept in the state while the
 * line runs and restored afterwards, so an outer line gets its own table back.
 */
#include "tip/statements.h"

#include "host/state.h"
#include "host/timing.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/scene_run.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tip {

const KeywordTable& CurrentTable() { return state.current_table ? *state.current_table : StatementTable(); }

// kStop here means no statement ran: a bad or over-long name, an unknown keyword or a quit;
// ExecuteLine decides whether that is an error.
int ClassifyAndExecute(const KeywordTable& table) {
  state.reader.statement_start = state.reader.pos;
  if (*state.reader.pos >= 0x80) return kMessageText;
  const int length = ReadIdentifier(kNameLimit);
  if (host::state.QuitRequested) return kStop;
  if (length == 0) return kContinue;
  if (length < 0 || length > kNameLimit) return kStop;
  const StatementHandler handler = table.Find(IdentText());
  if (!handler) return kStop;
  SkipBlanks();
  handler();
  scene_run_hooks.after_statement();
  host::PumpMessages();
  return host::state.QuitRequested ? kStop : kContinue;
}

int ExecuteLine(const KeywordTable& table) {
  if (host::state.QuitRequested || !ReadLogicalLine()) return kStop;
  const KeywordTable* outer = state.current_table;
  state.current_table = &table;
  ReadFromLine();
  int answer;
  if (!SkipBlanks()) {
    answer = state.TipError ? kStop : kContinue;
  } else if (*state.reader.pos == '#') {
    answer = kContinue;
  } else {
    answer = ClassifyAndExecute(table);
    // With the statement table an unknown keyword raises a syntax error; in the declaration passes
    // a non-declaration line is passed over unless an error or a quit is pending.
    if (answer == kStop) {
      if (&table == &StatementTable())
        Raise(kErrorSyntax);
      else if (!state.TipError && !host::state.QuitRequested)
        answer = kContinue;
    }
  }
  state.current_table = outer;
  // The next line is read from next_line wherever the handler left pos.
  state.reader.pos = state.reader.next_line;
  return answer;
}

}  // namespace tip
