// The control statements: rem, data, let, if, goto, gosub, return, end, run and call.
#include <algorithm>
#include <string>

#include "tip/control_flow.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/message_lines.h"
#include "tip/parameters.h"
#include "tip/pending_services.h"
#include "tip/reader.h"
#include "tip/registry.h"
#include "tip/scene_run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"
#include "tip/statement_table.h"
#include "tip/statements.h"
#include "tip/tokens.h"

namespace tip {

namespace {
constexpr size_t kSaveDescriptionLength = 14;

void StmtRem() {}

void StmtData() {
  const std::string_view text = ReadStringParam();
  // The text becomes a message line only when the string parameter was read without error.
  if (!state.TipError) AddMessageLine(text);
}

void StmtLet() {
  EvaluateExpression();
  // `let` evaluates an expression for its effects; anything left on the line is an expression
  // error.
  if (!state.TipError && !AtLineEnd()) Raise(kErrorExpression);
}

void StmtIf() {
  const int32_t condition = EvaluateExpression();
  if (state.TipError || condition == 0) return;
  const uint8_t* rest = state.reader.pos;
  // The rest of the line runs as a statement from the current table. Message text is taken as a
  // data line, and a stop answer is reported at the position after the condition.
  const int answer = ClassifyAndExecute(CurrentTable());
  if (answer == kMessageText)
    StmtData();
  else if (answer == kStop)
    RaiseAt(kErrorSyntax, rest);
}

void StmtGoto() {
  std::string label, script;
  if (!RequiredName(label, '#') || !OptionalName(script)) return;
  // A lone "#" is the next-label form and takes no script; a '#' anywhere else in a label is
  // refused.
  const bool next_label_form = label == "#";
  if ((!next_label_form && label.find('#') != std::string::npos) || (next_label_form && !script.empty())) {
    RaiseAt(kErrorBadParameter, state.reader.ident_start);
    return;
  }
  Jump(script, label);
}

void StmtGosub() {
  std::string label, script;
  if (!RequiredName(label) || !OptionalName(script)) return;
  // The return point is the next line, so `return` resumes after the gosub.
  Call(script, label, state.reader.next_line);
}

void StmtReturn() {
  // A return with no open level ends the scene, as `end` does.
  if (Return(false) == 0 && !state.TipError) tip::state.SceneAbort = true;
}

void StmtEnd() {
  // `end` without a number keeps the previous end value.
  int32_t value = state.SceneEndValue;
  if (!OptionalNumber(value)) return;
  state.SceneEndValue = value;
  tip::state.SceneAbort = true;
}

void StmtRun() {
  std::string label, script;
  int32_t mode = 0;
  // Mode 0 goes to the next scene; 1 saves with a description cut to 14 characters, so a
  // 20-character text keeps its first 14; 2 loads.
  if (!RequiredName(label) || !OptionalName(script) || !OptionalNumber(mode) || !InRange(mode, 0, 2)) return;
  if (mode == 1) {
    const std::string_view text = ReadStringParam();
    if (state.TipError) return;
    state.SaveDescription.assign(text.substr(0, std::min(text.size(), kSaveDescriptionLength)));
  }
  constexpr int32_t kNextModes[] = {kGameModeNextScene, kGameModeSave, kGameModeLoad};
  // `run` does not jump itself: it aborts the scene and leaves the label, script and next game
  // mode in state.
  state.SceneAbort = true;
  state.NextLabel = label;
  state.NextGameMode = kNextModes[mode];
  // Without a script name the target is the current script. The exception is mode 0 with a label
  // equal to the resident script's name, which targets the resident script.
  if (!script.empty())
    state.NextScript = script;
  else if (mode == 0 && label == state.ResidentName)
    state.NextScript = state.ResidentName;
  else
    state.NextScript = CurrentScriptName();
}

void StmtCall() {
  int32_t service = 0;
  if (!RequiredNumber(service, kErrorUndefinedNumber)) return;
  // Registered services run first. Any other number goes to RunPendingService, and only when that
  // also declines is the number undefined.
  if (const CallServiceHandler run = FindCallService(service))
    run();
  else if (!RunPendingService(service))
    Raise(kErrorUndefinedNumber);
}

using enum Params;

constexpr StatementRow kControlStatements[] = {
    {"rem", kAfterKeyword, StmtRem},
    {"data", kAfterKeyword, StmtData},
    {"let", kAfterKeyword, StmtLet},
    {"if", kAfterKeyword, StmtIf},
    {"goto", kAfterKeyword, StmtGoto},
    {"gosub", kAfterKeyword, StmtGosub},
    {"return", kAfterKeyword, StmtReturn},
    {"end", kAfterKeyword, StmtEnd},
    {"run", kAfterKeyword, StmtRun},
    {"call", kAfterKeyword, StmtCall},
};
}  // namespace

std::span<const StatementRow> ControlStatements() { return kControlStatements; }

}  // namespace tip
