/*
 * Moves the read position between the resident script and scene files for jumps, calls and
 * returns. Jump searches a scene file first (a named script other than the resident one, or the
 * current scene file while it executes) and falls back to the resident script only when no script
 * was named. A named scene file is loaded into a separate buffer, and it replaces the scene script
 * only once its label is found there. Call stores a return frame in the identifier table with the
 * script name, the return offset, the scene-area size and the macro text count. Return restores
 * these and reloads the frame's scene file when it is not the one loaded. Each success sets
 * reader.next_line and answers which script now runs.
 */
#include "tip/control_flow.h"

#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/labels.h"
#include "tip/reader.h"
#include "tip/script_buffers.h"
#include "tip/script_loader.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace tip {

namespace {
constexpr size_t kLongestScriptName = 8;

// A next-label jump stays in the script that is executing, so the answer follows that script.
int CurrentAnswer() { return tip::state.InSceneScript ? kNowScene : kNowResident; }

// After a failed jump from the scene script its file is read again (the failed load may have
// replaced the scene buffer), so that the error report can show the failing line.
void ReloadSceneFile() {
  if (!tip::state.InSceneScript || state.SceneFileName.empty()) return;
  std::vector<uint8_t> bytes;
  if (LoadScriptFile(state.SceneFileName, bytes)) ReplaceScript(state.SceneScript, std::move(bytes));
}

const uint8_t* At(const ScriptBuffer& buffer, int32_t offset) {
  // Offsets are clamped to the script text, without the trailing padding: a negative offset lands
  // at the start, and one past the end lands at the end.
  const size_t end_byte = buffer.bytes.size() - kScriptPadding;
  return buffer.begin() + std::min<size_t>(static_cast<size_t>(std::max(offset, 0)), end_byte);
}

int JumpToNextLabel() {
  const uint8_t* found = FindNextLabelLine(state.reader.next_line);
  if (!found) {
    Raise(kErrorSyntax);
    return kFlowFailed;
  }
  state.reader.next_line = found;
  return CurrentAnswer();
}

// Searches the scene file `script` (the one loaded when empty). Answers kNowScene, kFlowFailed
// after an error, or -1 when the label is not there and the resident script is to be searched.
int JumpInSceneFile(const std::string& script, const std::string& label) {
  std::vector<uint8_t> loaded;
  // Naming the scene file that is already loaded, in any letter case, searches the loaded buffer
  // instead of reading the file again.
  const bool load = !script.empty() && !SameScriptName(script, state.SceneFileName);
  if (load && !LoadScriptFile(script, loaded)) {
    ReloadSceneFile();
    Raise(kErrorScriptUnreadable);
    return kFlowFailed;
  }
  ScriptBuffer candidate;
  if (load) candidate.bytes = std::move(loaded);
  // The newly read bytes stay in `candidate` until the label is found, so a failed search does not
  // replace the scene script.
  const uint8_t* found = FindLabel(load ? candidate : state.SceneScript, label);
  if (state.TipError) return kFlowFailed;
  if (!found) {
    // Only an unnamed search may fall through to the resident script; a named scene file without
    // the label is an error.
    if (script.empty()) return -1;
    ReloadSceneFile();
    Raise(kErrorLabelNotFound);
    return kFlowFailed;
  }
  if (load) {
    // The hit is kept as an offset and rebased after the bytes move into the scene buffer, so it
    // points into the buffer that now holds them.
    const size_t offset = static_cast<size_t>(found - candidate.begin());
    ReplaceScript(state.SceneScript, std::move(candidate.bytes));
    found = state.SceneScript.begin() + offset;
  }
  if (!script.empty()) state.SceneFileName = script;
  tip::state.InSceneScript = true;
  state.reader.next_line = found;
  return kNowScene;
}
}  // namespace

bool SameScriptName(std::string_view a, std::string_view b) {
  // Lengths must match first, then that many bytes are compared ignoring case, so "MAIN" matches
  // "main" but not "MAIN2".
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int Jump(std::string_view script_name, std::string_view label_name) {
  if (state.TipError) return kFlowFailed;
  // Any label starting with '#' takes the next-label form, whatever script name is given.
  if (!label_name.empty() && label_name[0] == '#') return JumpToNextLabel();
  // Labels must be at most kNameLimit long and script names at most eight characters.
  if (label_name.empty() || label_name.size() > kNameLimit || script_name.size() > kLongestScriptName) {
    Raise(kErrorSyntax);
    return kFlowFailed;
  }
  const std::string script(script_name), label(label_name);
  const bool given = !script.empty();
  // An unnamed jump made from the resident script skips the scene search and goes straight to the
  // resident script.
  if ((given && !SameScriptName(script, tip::state.ResidentName)) || (!given && tip::state.InSceneScript)) {
    const int answer = JumpInSceneFile(script, label);
    // -1 means the label is not in the current scene file, and the search continues in the
    // resident script; other answers are final.
    if (answer >= 0) return answer;
  }
  if (!state.ResidentScript.loaded()) {
    Raise(kErrorSystemFault);
    return kFlowFailed;
  }
  const uint8_t* found = FindLabel(state.ResidentScript, label);
  if (state.TipError) return kFlowFailed;
  if (!found) {
    Raise(kErrorLabelNotFound);
    return kFlowFailed;
  }
  tip::state.InSceneScript = false;
  state.reader.next_line = found;
  return kNowResident;
}

int Call(std::string_view script, std::string_view label, const uint8_t* return_position) {
  // A level must open before the frame is recorded.
  if (state.TipError || !OpenLevel()) return kFlowFailed;
  const ScriptBuffer& current = CurrentScript();
  IdentRecord frame;
  frame.kind = kReturnFrameKind;
  frame.SetName(CurrentScriptName());
  // The return position is stored as an offset into the current script; a position outside it
  // becomes 0, the script's start.
  frame.value = current.Contains(return_position) ? static_cast<int32_t>(return_position - current.begin()) : 0;
  // The scene-area size and macro text count are saved so that Return can cut both back to these
  // sizes.
  frame.count = static_cast<int32_t>(state.areas.sizes[kSceneArea]);
  frame.maximum = MacroTextCount();
  if (!AddRecord(frame)) return kFlowFailed;
  return Jump(script, label);
}

int Return(bool unwind_all) {
  // With no open level there is nothing to resume. StmtReturn treats this 0 as the end of the
  // scene.
  if (Depth() == 0) return 0;
  const IdentRecord frame = CloseLevel(unwind_all);
  // A record that is not a return frame, or one with no script name, is a system fault (-2).
  if (frame.kind != kReturnFrameKind || frame.Name().empty()) {
    Raise(kErrorSystemFault);
    return -2;
  }
  state.areas.sizes[kSceneArea] = static_cast<uint32_t>(frame.count);
  TruncateMacroTexts(frame.maximum);
  // When the outermost level closes, or an error is pending, the sizes are restored but no
  // position is resumed.
  if (Depth() == 0 || state.TipError) return 0;
  const std::string name(frame.Name());
  if (SameScriptName(name, tip::state.ResidentName)) {
    if (!state.ResidentScript.loaded()) {
      Raise(kErrorSystemFault);
      return -2;
    }
    tip::state.InSceneScript = false;
    state.reader.next_line = At(state.ResidentScript, frame.value);
    return kNowResident;
  }
  // A frame naming a different scene file reloads that file, and At clamps the saved offset to the
  // reloaded text.
  if (!SameScriptName(name, state.SceneFileName)) {
    std::vector<uint8_t> bytes;
    if (!LoadScriptFile(name, bytes)) {
      Raise(kErrorScriptUnreadable);
      // -1 reports an unreadable file, apart from the -2 of a system fault.
      return -1;
    }
    ReplaceScript(state.SceneScript, std::move(bytes));
    state.SceneFileName = name;
  }
  tip::state.InSceneScript = true;
  state.reader.next_line = At(state.SceneScript, frame.value);
  return kNowScene;
}

}  // namespace tip
