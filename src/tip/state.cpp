/*
 * Holds the interpreter's one state block, and Reset returns each part of it to its starting
 * value.
 */
#include "tip/state.h"

namespace tip {

State state;

void State::Reset() {
  reader = Reader{};
  current_table = nullptr;
  TipPhase = 0;
  TipError = 0;
  // Unloading gives the buffers fresh generations, so no label cache outlives its script.
  UnloadScript(ResidentScript);
  UnloadScript(SceneScript);
  SceneFileName.clear();
  identifiers.Clear();
  labels = LabelState{};
  expression = ExpressionState{};
  HistoryBody = {};
  areas = {};
  // Only the scene area is given its size here, zero-filled.
  areas.scene.assign(kSceneAreaSize, 0);
  CurrentVariable = {};
  MessageLines.clear();
  // Adding lines up to this count then needs no reallocation.
  MessageLines.reserve(kMaxMessageLines);
  TextColour = kDefaultTextColour;
  ShadowColour = kDefaultShadowColour;
  TextSize = kDefaultTextSize;
  SceneEndValue = 0;
  SaveDescription.clear();
  SceneAbort = false;
  NextGameMode = kGameModeMap;
  NextScript.clear();
  NextLabel.clear();
  InSceneScript = false;
  ResidentName = "main";
}

}  // namespace tip
