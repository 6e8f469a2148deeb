#pragma once
// The player layer's state in one block: the input flags, the last key direction, the two lists
// of selectable areas with their highlight and choice, and the settings record. player::Startup
// resets the input; the settings record is the flag file's and keeps its bytes (see settings.h).
#include <cstdint>

#include "player/input.h"
#include "player/settings.h"

namespace gfx {
struct SelectableArea;
}

namespace player {

struct State {
  InputFlags Input;
  int32_t LastKeyDirection = 0;
  // The two lists of selectable areas: the system screens' and the script's.
  gfx::SelectableArea* SystemScreenAreas = nullptr;
  bool SystemScreenKeyboard = false;
  int32_t SystemScreenChoice = 0;
  gfx::SelectableArea* ScriptAreas = nullptr;
  bool ScriptAreasActive = false;
  bool ScriptAreasKeyboard = false;
  int32_t ScriptAreaChoice = 0;
  bool ScriptAreasHoverNeedsNoSkip = false;
  PadInput Pad;
  bool SystemScreenOpen = false;  // a system screen (save, load, panel, config) is up
  uint8_t SettingsRecord[kSettingsSize] = {};

  void Reset();
};

extern State state;

}  // namespace player
