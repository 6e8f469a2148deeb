/*
 * Turns raw input into the player's input flags. Key releases, mouse releases and pointer moves
 * each first check InputTaken, end skip mode where needed, and then set the script and wait flags.
 * While the selectable areas take the keyboard, those handlers also move their highlight or record
 * a choice. InputPump and DirectionPoll read the joystick and keyboard state directly: the first
 * for hot buttons and mapped keys, the second for the held direction in map mode, where it also
 * includes the move pad. Hot-button commands and pad queries go through the replaceable function
 * tables HotKeys and pad_services.
 */
#include "player/input.h"

#include <cstring>

#include "gfx/areas.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/state.h"
#include "player/state.h"

namespace player {

HotKeyCommands HotKeys;
PadServices pad_services;

namespace {
// Input counts only while the program is active and not shutting down.
bool InputTaken() { return !host::state.QuitRequested && host::state.AppActive; }

// Only a positive skip mode is ended; other values are left as they are.
void EndSkipping() {
  if (host::state.SkipMode > 0) host::state.SkipMode = 0;
}

// Decide and cancel also raise the any-input flags, for both scripts and the engine's waits.
void Decide() { state.Input.ScriptAnyInput = state.Input.ScriptDecide = state.Input.WaitAnyInput = state.Input.WaitDecide = 1; }
void Cancel() { state.Input.ScriptAnyInput = state.Input.ScriptCancel = state.Input.WaitAnyInput = state.Input.WaitCancel = 1; }

// Applies a key's flags; answers its direction.
int ApplyKey(int key) {
  // The direction values follow the numeric keypad layout (4 left, 8 up, 6 right, 2 down); action
  // keys answer 0.
  switch (key) {
    case host::vk::Back: state.Input.WaitAnyInput = state.Input.VoiceReplayRequest = 1; return 0;
    case host::vk::Tab:
      // Tab only starts skipping from the off state; an active skip mode is left unchanged.
      if (host::state.SkipMode == 0) host::state.SkipMode = 1;
      return 0;
    case host::vk::Return: case host::vk::Space: case host::vk::Prior: case host::vk::Insert:
      Decide();
      return 0;
    case host::vk::Escape: case host::vk::Next: case host::vk::Delete: case host::vk::Numpad0:
      Cancel();
      return 0;
    // Keypad digits double as arrows: keypad 4 is left, and so on.
    case host::vk::Left: case host::vk::Numpad0 + 4: return 4;
    case host::vk::Up: case host::vk::Numpad0 + 8: return 8;
    case host::vk::Right: case host::vk::Numpad0 + 6: return 6;
    case host::vk::Down: case host::vk::Numpad0 + 2: return 2;
    default: return -1;  // not a key of the map
  }
}

bool KeyboardAreasActive() {
  return (player::state.SystemScreenOpen && state.SystemScreenKeyboard) ||
         (state.ScriptAreasActive && state.ScriptAreasKeyboard);
}

// A direction moves the highlight. Otherwise, only a key that raised decide picks the highlighted
// area.
void KeyboardAreaStep(int direction) {
  if (direction != 0) {
    gfx::MoveHighlight(direction);
    return;
  }
  if (!state.Input.WaitDecide) return;
  // The code answered here becomes the choice of whichever list is current.
  int32_t code = gfx::MoveHighlight(10);
  if (player::state.SystemScreenOpen)
    state.SystemScreenChoice = code;
  else
    state.ScriptAreaChoice = code;
  // The decide is consumed as the area choice, so waits and scripts do not also see it as a plain
  // decide.
  state.Input.ScriptAnyInput = state.Input.ScriptDecide = state.Input.WaitAnyInput = state.Input.WaitDecide = 0;
}

// The pad button under the pointer while the left mouse button is held. With the right button
// held the poll answers at once (`answer_now`) with the negated code, 0 off the buttons.
int PadCode(bool& answer_now) {
  answer_now = false;
  const PadInput& pad = state.Pad;
  // No pad areas or a disabled pad gives 0, and answer_now stays false.
  if (!pad.enabled || !pad.areas) return 0;
  // Hit testing also updates the pad's highlight, even when the result is then dropped.
  int code = gfx::HitTestAreas(pad.areas, pad_services.PointerX(), pad_services.PointerY(), false);
  if (host::KeyHeld(host::vk::LButton)) return code;
  // The right button gives the negated code, the same sign DirectionPoll gives to a dash.
  answer_now = host::KeyHeld(host::vk::RButton);
  return answer_now ? -code : 0;
}

int KeyboardDirection(const uint8_t* keys, int pad_code) {
  // The key state table marks a held key by its high bit.
  auto held = [keys](int key) { return (keys[key] & 0x80) != 0; };
  bool down = held(host::vk::Down), up = held(host::vk::Up);
  bool left = held(host::vk::Left), right = held(host::vk::Right);
  // Diagonals come first and use the keypad digits: down-left 1, down-right 3, up-left 7, up-right
  // 9.
  if (down && left) return 1;
  if (down && right) return 3;
  if (up && left) return 7;
  if (up && right) return 9;
  const int numpad_or_arrow[10] = {0, 0, host::vk::Down, 0, host::vk::Left, 0, host::vk::Right, 0,
                                   host::vk::Up, 0};
  // The lowest code wins, so Up and Down held together give 2. A held key overrides the pad's
  // button.
  for (int code = 1; code <= 9; ++code)
    if (held(host::vk::Numpad0 + code) || (numpad_or_arrow[code] && held(numpad_or_arrow[code])))
      return code;
  return pad_code;
}
}  // namespace

int KeyMap(int key) {
  // Cleared first, so a key that is not taken or not mapped leaves no stale direction.
  state.LastKeyDirection = 0;
  if (!InputTaken()) return 0;
  EndSkipping();
  int direction = ApplyKey(key);
  // Unmapped keys change no flags and still pass through.
  if (direction < 0) return key;
  if (KeyboardAreasActive()) KeyboardAreaStep(direction);
  state.LastKeyDirection = direction;
  return key;
}

void MouseRelease(int button, int x, int y, bool hit_test) {
  if (!InputTaken()) return;
  EndSkipping();
  if (button == 0) {
    state.Input.ScriptDecide = state.Input.WaitDecide = 1;
    // An open system screen takes precedence over the script's areas.
    if (hit_test && player::state.SystemScreenOpen)
      state.SystemScreenChoice = gfx::HitTestAreas(state.SystemScreenAreas, x, y, state.SystemScreenKeyboard);
    else if (hit_test && state.ScriptAreasActive)
      state.ScriptAreaChoice = gfx::HitTestAreas(state.ScriptAreas, x, y, state.ScriptAreasKeyboard);
  } else if (button == 1) {
    state.Input.ScriptCancel = state.Input.WaitCancel = 1;
  }
  // Every button, middle included, raises the any-input flags.
  state.Input.ScriptAnyInput = state.Input.WaitAnyInput = 1;
}

void MouseMove(int x, int y) {
  if (!InputTaken()) return;
  if (player::state.SystemScreenOpen) {
    gfx::HitTestAreas(state.SystemScreenAreas, x, y, state.SystemScreenKeyboard);
  } else if (state.ScriptAreasActive) {
    // Hovering can be suppressed while the skip key is held, so the highlight does not move under
    // a skip.
    if (state.ScriptAreasHoverNeedsNoSkip && host::SkipHeld()) return;
    gfx::HitTestAreas(state.ScriptAreas, x, y, state.ScriptAreasKeyboard);
  }
}

void InputPump(int hot_keys) {
  if (!InputTaken()) return;
  uint32_t released = 0;
  // A mapped joystick key is handled like a key release, and the hot buttons are then ignored for
  // this pump.
  if (int key = host::JoystickKey(true, &released)) {
    KeyMap(key);
    return;
  }
  auto released_button = [released](host::JoystickMask m) {
    return (host::state.joystick.ButtonMasks[m] & released) != 0;
  };
  // Each hot button runs only when its bit is in `hot_keys`; Save is checked first, then Load,
  // then the system screen.
  HotKeyCommands commands = HotKeys;
  if ((hot_keys & kHotKeySave) && released_button(host::kMaskSave)) {
    commands.Save();
  } else if ((hot_keys & kHotKeyLoad) && released_button(host::kMaskLoad)) {
    commands.Load();
  } else if ((hot_keys & kHotKeySystemScreen) && released_button(host::kMaskSystem)) {
    commands.SystemScreen();
  }
}

int DirectionPoll() {
  if (!host::state.AppActive) return 0;
  bool answer_now = false;
  int pad_code = PadCode(answer_now);
  // A right-button answer from the pad bypasses the keyboard and joystick.
  if (answer_now) return pad_code;
  uint8_t keys[256];
  // A copy, so that merging the joystick's state does not change the host's table.
  std::memcpy(keys, host::KeyStateTable(), sizeof keys);
  if (host::MergeJoystick(keys)) {
    uint32_t word = host::LastJoystickWord();
    auto pressed = [word](host::JoystickMask m) { return (host::state.joystick.ButtonMasks[m] & word) != 0; };
    HotKeyCommands commands = HotKeys;
    // In map mode a pressed hot button runs its command with no hot-key mask and ends the poll
    // with no direction.
    if (pressed(host::kMaskSave)) {
      commands.Save();
      return 0;
    }
    if (pressed(host::kMaskLoad)) {
      commands.Load();
      return 0;
    }
    if (pressed(host::kMaskSystem)) {
      commands.SystemScreen();
      return 0;
    }
  }
  int code = KeyboardDirection(keys, pad_code);
  if (code == 0) return 0;
  // Control held negates the code, the dash form.
  return (keys[host::vk::Control] & 0x80) ? -code : code;
}

// Resets the whole player state, input included, but State::Reset keeps the settings record.
void ResetInput() {
  state.Reset();
}

}  // namespace player
