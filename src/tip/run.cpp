/*
 * Drives the script system for the shell: start-up, shutdown, loading the resident script with its
 * two declaration passes, and running one scene. A scene run calls into the script at the label,
 * then executes logical lines through the statement table until a stop, a quit or an abort,
 * collecting message-text lines as they come. The scene hooks mark the run's start, its view
 * change and its end. Each run that reaches its lines returns from the call and resets text
 * attributes, then answers the scene's end value, or -1 after an error or a quit.
 */
#include "tip/run.h"

#include <vector>

#include "host/state.h"
#include "tip/control_flow.h"
#include "tip/declarations.h"
#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/message_lines.h"
#include "tip/reader.h"
#include "tip/scene_run.h"
#include "tip/script_buffers.h"
#include "tip/script_loader.h"
#include "tip/state.h"
#include "tip/statements.h"
#include "tip/variables.h"

namespace tip {

SceneRunHooks scene_run_hooks;

namespace {
// Clears the cached line positions so that nothing from an earlier run is taken as the current
// line.
void ForgetPositions() { state.reader.next_line = state.reader.token_start = state.reader.line_start = nullptr; }

// Only a positive skip mode is ended; a negative value, the locked mode, stays.
void EndSkipping() {
  if (host::state.SkipMode > 0) host::state.SkipMode = 0;
}

// Reads the resident script from its first byte with the declaration table, until a line answers
// kStop (the end of the text among them) or a quit is asked.
void RunDeclarationPass(int phase) {
  state.TipPhase = phase;
  state.reader.pos = state.ResidentScript.begin();
  while (!host::state.QuitRequested && ExecuteLine(DeclarationTable()) != kStop) {
  }
}

bool Healthy() { return !state.TipError && !host::state.QuitRequested; }

// The first pass runs, the areas are sized, then the second pass runs. After an error or a quit
// the remaining steps are skipped and the answer is false.
bool ProcessResident(std::vector<uint8_t>&& bytes) {
  ReplaceScript(state.ResidentScript, std::move(bytes));
  tip::state.InSceneScript = false;
  BeginResidentDeclarations();
  RunDeclarationPass(kFirstPass);
  if (!Healthy() || !SizeAreasBetweenPasses()) return false;
  RunDeclarationPass(kSecondPass);
  if (!Healthy()) return false;
  FinishResidentDeclarations();
  return Healthy();
}
}  // namespace

void Startup() { state.Reset(); }

void Shutdown() {
  scene_run_hooks.remove_animations();
  UnloadScript(state.ResidentScript);
  UnloadScript(state.SceneScript);
  state.SceneFileName.clear();
  state.MessageLines.clear();
  ClearIdentifiers();
  ResetVariableAreas();
  ResetReader();
}

// False without raising when a resident script is loaded already, so RunScene loads it only when
// none is.
bool LoadResident() {
  if (state.ResidentScript.loaded()) return false;
  std::vector<uint8_t> bytes;
  if (!LoadScriptFile(tip::state.ResidentName, bytes)) {
    Raise(kErrorResidentScriptUnreadable);
    return false;
  }
  return ProcessResident(std::move(bytes));
}

bool LoadResidentText(std::string_view text) {
  if (state.ResidentScript.loaded()) return false;
  std::vector<uint8_t> bytes;
  MakeScriptBytes(tip::state.ResidentName, text, bytes);
  return ProcessResident(std::move(bytes));
}

void UnloadResident() { UnloadScript(state.ResidentScript); }

void RaiseError(int code) { RaiseAt(code, state.reader.ident_start); }

int RunScene(std::string_view script, std::string_view label) {
  state.SceneEndValue = 0;
  if (!state.ResidentScript.loaded() && !LoadResident()) return -1;
  ForgetPositions();
  scene_run_hooks.forget_last_choices();
  // Copies: the shell's words change while the scene runs.
  const std::string script_name(script), label_name(label);
  // The loop below starts reading at next_line, so this call must leave it at the label's first
  // line; a failed call ends the run with -1.
  if (Call(script_name, label_name, state.ResidentScript.begin()) == kFlowFailed) return -1;
  // Clears the follow-on scene and sets map mode as the default, which the run's statements may
  // change for the main loop.
  state.NextLabel.clear();
  state.NextScript.clear();
  state.NextGameMode = kGameModeMap;
  state.MessageLines.clear();
  state.TipPhase = kSceneRun;
  scene_run_hooks.show_scene_view();
  state.SceneAbort = false;
  EndSkipping();
  state.reader.pos = state.reader.next_line;
  for (;;) {
    // A line starting with a byte of 0x80 or above answers kMessageText, and its logical line,
    // still in the line buffer, is added as message text.
    const int answer = ExecuteLine(StatementTable());
    if (answer == kMessageText) AddMessageLine(reinterpret_cast<const char*>(state.reader.line));
    if (answer == kStop || host::state.QuitRequested || state.SceneAbort) break;
  }
  ResetTextAttributes();
  // Undoes the Call made above, before the hooks clear the areas and animations.
  Return(true);
  scene_run_hooks.clear_areas();
  scene_run_hooks.remove_animations();
  EndSkipping();
  state.reader.token_start = state.reader.line_start = nullptr;
  return Healthy() ? state.SceneEndValue : -1;
}

}  // namespace tip
