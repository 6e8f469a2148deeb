#include "host/joystick.h"

#include <cstring>

#include "host/keyboard.h"
#include "host/port.h"
#include "host/state.h"

namespace host {

uint16_t JoystickButtonMasks[kMaskCount];
int JoystickId = 2;

namespace {
struct Thresholds {
  uint32_t left = 0, right = 0, up = 0, down = 0;
} thresholds;
uint32_t last_word = 0;      // the last reading merged into the key state
uint32_t previous_word = 0;  // the last reading seen by JoystickKey

constexpr uint16_t kDefaultMasks[kMaskCount] = {0x0001, 0x0002, 0x0004, 0, 0, 0, 0, 0x0008};

bool AtRest(const JoystickReading& r) {
  return r.x > 0x1000 && r.x < 0xF000 && r.y > 0x1000 && r.y < 0xF000;
}
}  // namespace

void ResetJoystickButtonMasks() { std::memcpy(JoystickButtonMasks, kDefaultMasks, sizeof kDefaultMasks); }

void ResetJoystick() {
  ResetJoystickButtonMasks();
  JoystickId = 2;
  thresholds = {};
  last_word = previous_word = 0;
}

bool DetectJoystick() {
  JoystickId = 2;
  Port& p = port();
  if (p.JoystickCount() <= 0) return false;
  JoystickReading rest;
  int found = -1;
  for (int id = 0; id < 2 && found < 0; ++id)
    if (p.ReadJoystick(id, rest) && AtRest(rest)) found = id;
  if (found < 0) return false;
  JoystickId = found;
  thresholds.left = rest.x / 2;
  thresholds.right = rest.x + rest.x / 2;
  thresholds.up = rest.y / 2;
  thresholds.down = rest.y + rest.y / 2;
  return true;
}

bool ReadJoystick(uint32_t& word) {
  if (!state.JoystickAvailable || JoystickId > 1) return false;
  JoystickReading r;
  if (!port().ReadJoystick(JoystickId, r)) return false;
  word |= r.buttons & 0x0F;
  if (r.x < thresholds.left) word |= kStickLeft;
  if (r.x > thresholds.right) word |= kStickRight;
  if (r.y < thresholds.up) word |= kStickUp;
  if (r.y > thresholds.down) word |= kStickDown;
  return true;
}

bool MergeJoystick(uint8_t key_state[256]) {
  uint32_t word = 0;
  if (!ReadJoystick(word)) return false;
  last_word = word;
  struct MaskKey {
    JoystickMask mask;
    int key;
  };
  constexpr MaskKey kMarks[] = {{kMaskEnter, vk::Return}, {kMaskEscape, vk::Escape},
                                {kMaskCtrl, vk::Control}, {kMaskTab, vk::Tab},
                                {kMaskSave, vk::F5},      {kMaskLoad, vk::F6}};
  for (const MaskKey& m : kMarks)
    if (JoystickButtonMasks[m.mask] & word) key_state[m.key] |= 0x80;
  if (word & kStickLeft)
    key_state[vk::Left] |= 0x80;
  else if (word & kStickRight)
    key_state[vk::Right] |= 0x80;
  if (word & kStickUp)
    key_state[vk::Up] |= 0x80;
  else if (word & kStickDown)
    key_state[vk::Down] |= 0x80;
  return true;
}

int JoystickKey(bool released, uint32_t* changes_out) {
  uint32_t word = 0;
  if (changes_out) *changes_out = 0;
  if (!ReadJoystick(word)) return 0;
  uint32_t changes = released ? (previous_word & ~word) : (word & ~previous_word);
  previous_word = word;
  if (changes_out) *changes_out = changes;
  if (changes & kStickDown) return vk::Down;
  if (changes & kStickLeft) return vk::Left;
  if (changes & kStickRight) return vk::Right;
  if (changes & kStickUp) return vk::Up;
  if (changes & JoystickButtonMasks[kMaskEnter]) return vk::Return;
  if (changes & JoystickButtonMasks[kMaskEscape]) return vk::Escape;
  if (changes & JoystickButtonMasks[kMaskTab]) return vk::Tab;
  return 0;
}

uint32_t LastJoystickWord() { return last_word; }

bool SkipHeld() {
  if (state.SkipMode > 0) return true;
  if (state.SkipMode < 0 || !state.AppActive) return false;
  uint8_t keys[256];
  std::memcpy(keys, KeyStateTable(), sizeof keys);
  MergeJoystick(keys);
  return (keys[vk::Shift] & 0x80) || (keys[vk::Control] & 0x80);
}

}  // namespace host
