#pragma once
// Player input: key releases, clicks and pointer moves become input flags, skip mode, the last
// key direction and the highlight and choice of the selectable areas on screen.
#include <cstdint>

namespace gfx {
struct SelectableArea;
}

namespace game {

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

// Commands the joystick's hot buttons start; installed by the screens that provide them.
struct HotKeyCommands {
  void (*Save)() = nullptr;
  void (*Load)() = nullptr;
  void (*SystemScreen)() = nullptr;
};
extern HotKeyCommands HotKeys;

// The move-cursor pad as the direction poll and map mode see it: its four button areas (in pad
// coordinates, ended by an area of width 0), whether it is enabled, and where the pointer is
// over it (far outside when it is not). A direction is held on the pad while the left button
// (right: with the dash) is held over one of its buttons. The shell's pad window installs all
// of it when its picture loads; without a picture everything stays empty.
struct PadInput {
  gfx::SelectableArea* areas = nullptr;
  bool enabled = false;
  int (*PointerX)() = nullptr;
  int (*PointerY)() = nullptr;
  // Map mode enables the pad while it walks and disables it after.
  void (*SetEnabled)(bool enabled) = nullptr;
  // Map mode draws the held direction's button pressed (pressed set) and the previously held
  // one normal again (pressed clear); code 0 with pressed clear redraws the whole pad.
  void (*Draw)(bool pressed, int code) = nullptr;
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

}  // namespace game
