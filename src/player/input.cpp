#include "player/input.h"

#include <cstring>

#include "gfx/areas.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/shared_state.h"

namespace player {

InputFlags Input;
int32_t LastKeyDirection = 0;
gfx::SelectableArea* SystemScreenAreas = nullptr;
bool SystemScreenKeyboard = false;
int32_t SystemScreenChoice = 0;
gfx::SelectableArea* ScriptAreas = nullptr;
bool ScriptAreasActive = false;
bool ScriptAreasKeyboard = false;
int32_t ScriptAreaChoice = 0;
bool ScriptAreasHoverNeedsNoSkip = false;
HotKeyCommands HotKeys;
PadInput Pad;

namespace {
bool InputTaken() { return !host::lib.QuitRequested && host::lib.AppActive; }

void EndSkipping() {
  if (host::lib.SkipMode > 0) host::lib.SkipMode = 0;
}

void Decide() { Input.ScriptAnyInput = Input.ScriptDecide = Input.WaitAnyInput = Input.WaitDecide = 1; }
void Cancel() { Input.ScriptAnyInput = Input.ScriptCancel = Input.WaitAnyInput = Input.WaitCancel = 1; }

// Applies a key's flags; answers its direction.
int ApplyKey(int key) {
  switch (key) {
    case host::vk::Back: Input.WaitAnyInput = Input.VoiceReplayRequest = 1; return 0;
    case host::vk::Tab:
      if (host::lib.SkipMode == 0) host::lib.SkipMode = 1;
      return 0;
    case host::vk::Return: case host::vk::Space: case host::vk::Prior: case host::vk::Insert:
      Decide();
      return 0;
    case host::vk::Escape: case host::vk::Next: case host::vk::Delete: case host::vk::Numpad0:
      Cancel();
      return 0;
    case host::vk::Left: case host::vk::Numpad0 + 4: return 4;
    case host::vk::Up: case host::vk::Numpad0 + 8: return 8;
    case host::vk::Right: case host::vk::Numpad0 + 6: return 6;
    case host::vk::Down: case host::vk::Numpad0 + 2: return 2;
    default: return -1;  // not a key of the map
  }
}

bool KeyboardAreasActive() {
  return (host::shell.SystemScreenOpen && SystemScreenKeyboard) ||
         (ScriptAreasActive && ScriptAreasKeyboard);
}

void KeyboardAreaStep(int direction) {
  if (direction != 0) {
    gfx::MoveHighlight(direction);
    return;
  }
  if (!Input.WaitDecide) return;
  int32_t code = gfx::MoveHighlight(10);
  if (host::shell.SystemScreenOpen)
    SystemScreenChoice = code;
  else
    ScriptAreaChoice = code;
  Input.ScriptAnyInput = Input.ScriptDecide = Input.WaitAnyInput = Input.WaitDecide = 0;
}

int PadCode() {
  if (!Pad.enabled || !Pad.areas) return 0;
  int code = gfx::HitTestAreas(Pad.areas, Pad.PointerX(), Pad.PointerY(), false);
  if (host::KeyHeld(host::vk::LButton)) return code;
  if (host::KeyHeld(host::vk::RButton)) return -code;
  return 0;
}

int KeyboardDirection(const uint8_t* keys, int pad_code) {
  auto held = [keys](int key) { return (keys[key] & 0x80) != 0; };
  bool down = held(host::vk::Down), up = held(host::vk::Up);
  bool left = held(host::vk::Left), right = held(host::vk::Right);
  if (down && left) return 1;
  if (down && right) return 3;
  if (up && left) return 7;
  if (up && right) return 9;
  const int numpad_or_arrow[10] = {0, 0, host::vk::Down, 0, host::vk::Left, 0, host::vk::Right, 0,
                                   host::vk::Up, 0};
  for (int code = 1; code <= 9; ++code)
    if (held(host::vk::Numpad0 + code) || (numpad_or_arrow[code] && held(numpad_or_arrow[code])))
      return code;
  return pad_code;
}
}  // namespace

int KeyMap(int key) {
  LastKeyDirection = 0;
  if (!InputTaken()) return 0;
  EndSkipping();
  int direction = ApplyKey(key);
  if (direction < 0) return key;
  if (KeyboardAreasActive()) KeyboardAreaStep(direction);
  LastKeyDirection = direction;
  return key;
}

void MouseRelease(int button, int x, int y, bool hit_test) {
  if (!InputTaken()) return;
  EndSkipping();
  if (button == 0) {
    Input.ScriptDecide = Input.WaitDecide = 1;
    if (hit_test && host::shell.SystemScreenOpen)
      SystemScreenChoice = gfx::HitTestAreas(SystemScreenAreas, x, y, SystemScreenKeyboard);
    else if (hit_test && ScriptAreasActive)
      ScriptAreaChoice = gfx::HitTestAreas(ScriptAreas, x, y, ScriptAreasKeyboard);
  } else if (button == 1) {
    Input.ScriptCancel = Input.WaitCancel = 1;
  }
  Input.ScriptAnyInput = Input.WaitAnyInput = 1;
}

void MouseMove(int x, int y) {
  if (!InputTaken()) return;
  if (host::shell.SystemScreenOpen) {
    gfx::HitTestAreas(SystemScreenAreas, x, y, SystemScreenKeyboard);
  } else if (ScriptAreasActive) {
    if (ScriptAreasHoverNeedsNoSkip && host::SkipHeld()) return;
    gfx::HitTestAreas(ScriptAreas, x, y, ScriptAreasKeyboard);
  }
}

void InputPump(int hot_keys) {
  if (!InputTaken()) return;
  uint32_t released = 0;
  if (int key = host::JoystickKey(true, &released)) {
    KeyMap(key);
    return;
  }
  auto released_button = [released](host::JoystickMask m) {
    return (host::JoystickButtonMasks[m] & released) != 0;
  };
  HotKeyCommands commands = HotKeys;
  if ((hot_keys & 0x20) && released_button(host::kMaskSave)) {
    commands.Save();
  } else if ((hot_keys & 0x40) && released_button(host::kMaskLoad)) {
    commands.Load();
  } else if ((hot_keys & 0x80) && released_button(host::kMaskSystem)) {
    commands.SystemScreen();
  }
}

int DirectionPoll() {
  if (!host::lib.AppActive) return 0;
  int pad_code = PadCode();
  if (pad_code < 0) return pad_code;
  uint8_t keys[256];
  std::memcpy(keys, host::KeyStateTable(), sizeof keys);
  if (host::MergeJoystick(keys)) {
    uint32_t word = host::LastJoystickWord();
    auto pressed = [word](host::JoystickMask m) { return (host::JoystickButtonMasks[m] & word) != 0; };
    HotKeyCommands commands = HotKeys;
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
  return (keys[host::vk::Control] & 0x80) ? -code : code;
}

void ResetInput() {
  Input = {};
  LastKeyDirection = 0;
  SystemScreenAreas = ScriptAreas = nullptr;
  SystemScreenKeyboard = ScriptAreasActive = ScriptAreasKeyboard = false;
  SystemScreenChoice = ScriptAreaChoice = 0;
  ScriptAreasHoverNeedsNoSkip = false;
  HotKeys = {};
  Pad = {};
}

}  // namespace player
