#pragma once
// Player input: key releases, clicks and pointer moves become input flags, skip mode, the last
// key direction and the highlight and choice of the selectable areas on screen.
#include <cstdint>

#include "host/hooks.h"

namespace gfx {
struct SelectableArea;
}

namespace player {

struct InputFlags {
  uint8_t ScriptAnyInput = 0, ScriptDecide = 0, ScriptCancel = 0;  // seen by scripts
  uint8_t WaitAnyInput = 0, WaitDecide = 0, WaitCancel = 0;        // the engine's waits
  uint8_t VoiceReplayRequest = 0;
};
extern InputFlags Input;

extern int32_t LastKeyDirection;

// The two lists of selectable areas: the system screens' and the script's.
extern gfx::SelectableArea* SystemScreenAreas;
extern bool SystemScreenKeyboard;
extern int32_t SystemScreenChoice;
extern gfx::SelectableArea* ScriptAreas;
extern bool ScriptAreasActive;
extern bool ScriptAreasKeyboard;
extern int32_t ScriptAreaChoice;
extern bool ScriptAreasHoverNeedsNoSkip;

// Commands the joystick's hot buttons start; the engine assembly installs the screens'.
struct HotKeyCommands {
  void (*Save)() = host::NoHook<void>;
  void (*Load)() = host::NoHook<void>;
  void (*SystemScreen)() = host::NoHook<void>;
};
extern HotKeyCommands HotKeys;

// The move-cursor pad as the direction poll sees it: its areas (in pad coordinates), whether
// it is enabled, and where the pointer is over it.
struct PadInput {
  gfx::SelectableArea* areas = nullptr;
  bool enabled = false;
  int (*PointerX)() = host::NoHook<int>;
  int (*PointerY)() = host::NoHook<int>;
};
extern PadInput Pad;

// A released key: answers the key, or 0 when input is not taken.
int KeyMap(int key);
// button 0 left, 1 right, 2 middle.
void MouseRelease(int button, int x, int y, bool hit_test);
void MouseMove(int x, int y);
// Hot-key bits: 0x20 save, 0x40 load, 0x80 system screen.
void InputPump(int hot_keys);
// Map mode: the signed direction held (negative with the dash modifier), 0 for none.
int DirectionPoll();

void ResetInput();

}  // namespace player
