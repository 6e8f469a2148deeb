/*
 * Turns the port's joystick readings into engine input: DetectJoystick picks a stick at rest and
 * derives push thresholds from it, ReadJoystick folds buttons and directions into one word, and
 * MergeJoystick and JoystickKey map that word onto virtual keys through the button masks in
 * state.joystick. JoystickKey keeps its own previous word, so it reports edges rather than held
 * states.
 */
#include "host/joystick.h"

#include <cstring>

#include "host/keyboard.h"
#include "host/port.h"
#include "host/state.h"

namespace host {

namespace {
// Buttons 1, 2 and 3 give Enter, Escape and Ctrl, and button 4 the system screen; a zero mask
// matches no button.
constexpr uint16_t kDefaultMasks[kMaskCount] = {0x0001, 0x0002, 0x0004, 0, 0, 0, 0, 0x0008};

// Both axes must lie strictly inside 0x1000..0xF000, so a stick pushed to an edge at start-up is
// passed over.
bool AtRest(const JoystickReading& r) {
  return r.x > 0x1000 && r.x < 0xF000 && r.y > 0x1000 && r.y < 0xF000;
}
}  // namespace

void ResetJoystickButtonMasks() { std::memcpy(state.joystick.ButtonMasks, kDefaultMasks, sizeof kDefaultMasks); }

void ResetJoystick() {
  state.joystick = JoystickState{};
  ResetJoystickButtonMasks();
}

bool DetectJoystick() {
  JoystickState& joystick = state.joystick;
  // Marks no stick first, so every failure below leaves Id at 2 and ReadJoystick refuses.
  joystick.Id = 2;
  Port& p = port();
  if (p.JoystickCount() <= 0) return false;
  JoystickReading rest;
  int found = -1;
  for (int id = 0; id < 2 && found < 0; ++id)
    if (p.ReadJoystick(id, rest) && AtRest(rest)) found = id;
  if (found < 0) return false;
  joystick.Id = found;
  // Half the rest value on either side: a rest of 0x8000 gives left 0x4000 and right 0xC000.
  StickThresholds& thresholds = joystick.thresholds;
  thresholds.left = rest.x / 2;
  thresholds.right = rest.x + rest.x / 2;
  thresholds.up = rest.y / 2;
  thresholds.down = rest.y + rest.y / 2;
  return true;
}

bool ReadJoystick(uint32_t& word) {
  const JoystickState& joystick = state.joystick;
  if (!state.JoystickAvailable || joystick.Id > 1) return false;
  JoystickReading r;
  if (!port().ReadJoystick(joystick.Id, r)) return false;
  const StickThresholds& thresholds = joystick.thresholds;
  // Only buttons 1-4 are kept; they sit below the stick bits, and bits already in `word` stay set.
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
  state.joystick.last_word = word;
  struct MaskKey {
    JoystickMask mask;
    int key;
  };
  constexpr MaskKey kMarks[] = {{kMaskEnter, vk::Return}, {kMaskEscape, vk::Escape},
                                {kMaskCtrl, vk::Control}, {kMaskTab, vk::Tab},
                                {kMaskSave, vk::F5},      {kMaskLoad, vk::F6}};
  // Only bit 7 is set and bit 0 is left alone; left wins over right and up over down.
  for (const MaskKey& m : kMarks)
    if (state.joystick.ButtonMasks[m.mask] & word) key_state[m.key] |= 0x80;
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
  uint32_t& previous_word = state.joystick.previous_word;
  // Pressed gives the bits newly set, released the bits just cleared; previous 0x2000 and now
  // 0x2001 give 0x0001, which is Enter under the default masks.
  uint32_t changes = released ? (previous_word & ~word) : (word & ~previous_word);
  previous_word = word;
  if (changes_out) *changes_out = changes;
  if (changes & kStickDown) return vk::Down;
  if (changes & kStickLeft) return vk::Left;
  if (changes & kStickRight) return vk::Right;
  if (changes & kStickUp) return vk::Up;
  const uint16_t* masks = state.joystick.ButtonMasks;
  if (changes & masks[kMaskEnter]) return vk::Return;
  if (changes & masks[kMaskEscape]) return vk::Escape;
  if (changes & masks[kMaskTab]) return vk::Tab;
  return 0;
}

uint32_t LastJoystickWord() { return state.joystick.last_word; }

bool SkipHeld() {
  // Above zero forces skipping and below zero forbids it; the copied table keeps joystick bits out
  // of the real key state.
  if (state.SkipMode > 0) return true;
  if (state.SkipMode < 0 || !state.AppActive) return false;
  uint8_t keys[256];
  std::memcpy(keys, KeyStateTable(), sizeof keys);
  MergeJoystick(keys);
  return (keys[vk::Shift] & 0x80) || (keys[vk::Control] & 0x80);
}

}  // namespace host
