#pragma once
#include <cstdint>

namespace host {

// Masks in this order: Enter, Escape, Ctrl, Tab, spare, save (F5), load (F6), system screen.
enum JoystickMask { kMaskEnter, kMaskEscape, kMaskCtrl, kMaskTab, kMaskSpare, kMaskSave,
                    kMaskLoad, kMaskSystem, kMaskCount };
void ResetJoystickButtonMasks();

constexpr uint32_t kStickDown = 0x1000, kStickLeft = 0x2000, kStickRight = 0x4000,
                   kStickUp = 0x8000;

// The stick positions that count as pushed: half way from its rest position to either end.
struct StickThresholds {
  uint32_t left = 0, right = 0, up = 0, down = 0;
};
struct JoystickState {
  uint16_t ButtonMasks[kMaskCount] = {};  // the defaults come with ResetJoystick
  int Id = 2;                             // 0 or 1, 2 when there is none
  StickThresholds thresholds;
  uint32_t last_word = 0;      // the last reading merged into the key state
  uint32_t previous_word = 0;  // the last reading seen by JoystickKey
};

bool DetectJoystick();
bool ReadJoystick(uint32_t& state_word);
bool MergeJoystick(uint8_t key_state[256]);
// `changes`, when given, receives the change set the key was chosen from.
int JoystickKey(bool released, uint32_t* changes = nullptr);
uint32_t LastJoystickWord();
void ResetJoystick();

// True while Shift or Ctrl (or their joystick buttons) is held, or skip mode forces it.
bool SkipHeld();

}  // namespace host
