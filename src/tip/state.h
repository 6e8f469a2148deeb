#pragma once
// The interpreter's state in one block: the reader, the table of the line executing, the
// pending error, the script buffers, the identifier table, the label caches, the expression
// reader's place, the variable areas, the collected message lines and what a scene run leaves
// behind. tip::Startup resets it. The registrations and the hooks are the assembly's wiring and
// live apart.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tip/expressions.h"
#include "tip/game_modes.h"
#include "tip/identifier_table.h"
#include "tip/labels.h"
#include "tip/message_lines.h"
#include "tip/reader.h"
#include "tip/script_buffers.h"
#include "tip/variables.h"

namespace tip {

class KeywordTable;

struct State {
  Reader reader;
  const KeywordTable* current_table = nullptr;  // the table of the line executing; null: none
  int TipPhase = 0;       // kFirstPass, kSecondPass, kSceneRun; 0 before the first pass
  uint8_t TipError = 0;   // the pending error code: the first error of a run wins
  ScriptBuffer ResidentScript;
  ScriptBuffer SceneScript;
  std::string SceneFileName;  // the file in the scene buffer; empty when none was loaded
  IdentifierTable identifiers;
  LabelState labels;
  ExpressionState expression;
  HistoryBlock HistoryBody;
  VariableAreas areas;
  VariableRef CurrentVariable;  // the element that assignments write through
  std::vector<MessageLine> MessageLines;
  int32_t TextColour = kDefaultTextColour;
  int32_t ShadowColour = kDefaultShadowColour;
  int32_t TextSize = kDefaultTextSize;
  int32_t SceneEndValue = 0;
  std::string SaveDescription;  // left by `run` with mode 1 for the next save; at most 14 bytes
  // The scene flow between the interpreter and the main loop.
  bool SceneAbort = false;       // the running scene ends after its statement
  int32_t NextGameMode = kGameModeMap;  // what the main loop does after the scene run
  std::string NextScript;        // up to 8 characters; empty means the resident script
  std::string NextLabel;         // up to 32 characters; empty means nothing more to run
  bool InSceneScript = false;    // the scene buffer executes, not the resident script
  std::string ResidentName = "main";

  void Reset();
};

extern State state;

// Read-position helpers used by every statement, inline for the interpreter's inner loop.
// The last identifier read.
inline std::string_view IdentText() {
  return {state.reader.ident, static_cast<size_t>(state.reader.ident_length)};
}
// Whether the read position is at the end of its line.
inline bool AtLineEnd() { return IsLineEndByte(*state.reader.pos); }

}  // namespace tip
