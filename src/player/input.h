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

// The two lists of selectable areas: the system screens' and the script's.

// Commands the joystick's hot buttons start; the engine assembly installs the screens'.
struct HotKeyCommands {
  void (*Save)() = host::NoHook<void>;
  void (*Load)() = host::NoHook<void>;
  void (*SystemScreen)() = host::NoHook<void>;
};
extern HotKeyCommands HotKeys;

// The move-cursor pad as the direction poll and map walking see it (player::state.Pad): its four
// direction buttons (SelectableArea records in pad coordinates, ended by a record of width 0),
// which the pad window fills in once its picture is loaded.
struct PadInput {
  gfx::SelectableArea* areas = nullptr;
  bool enabled = false;
  int HeldDirection = 0;  // the button map walking shows pressed: 2, 4, 6, 8 or 0
};

// The pad window's services: where the pointer is over it and the calls map walking makes. The
// assembly installs the program's (engine::Options); the defaults do nothing, so map walking
// works without a pad.
struct PadServices {
  int (*PointerX)() = host::NoHook<int>;
  int (*PointerY)() = host::NoHook<int>;
  // The pad is switched on (shown).
  bool (*IsOn)() = host::NoHook<bool>;
  // Draws one button, or with (false, 0) the whole pad.
  void (*Draw)(bool pressed, int direction) = host::NoHook<void, bool, int>;
  // The cursor, highlight and face of the pad window.
  void (*SetEnabled)(bool enabled) = host::NoHook<void, bool>;
  void (*TakeFocus)() = host::NoHook<void>;
};
extern PadServices pad_services;

// What map walking asks of the pad.
bool PadIsOn();
void EnablePad(bool enabled);
void FocusPad();
// Shows `direction` pressed (the previous button normal again); 0 shows the whole pad normal
// and drops the pointer's highlight.
void HoldPadDirection(int direction);

// A released key: answers the key, or 0 when input is not taken.
int KeyMap(int key);
// button 0 left, 1 right, 2 middle.
void MouseRelease(int button, int x, int y, bool hit_test);
void MouseMove(int x, int y);
// InputPump's hot-key bits: which joystick hot buttons start their command.
constexpr int kHotKeySave = 0x20;
constexpr int kHotKeyLoad = 0x40;
constexpr int kHotKeySystemScreen = 0x80;
// What the script's waits and map mode take: load and the system screen.
constexpr int kWaitHotKeys = kHotKeyLoad | kHotKeySystemScreen;
constexpr int kNoHotKeys = 0;

void InputPump(int hot_keys);
// Map mode: the signed direction held (negative with the dash modifier), 0 for none.
int DirectionPoll();

void ResetInput();

}  // namespace player
