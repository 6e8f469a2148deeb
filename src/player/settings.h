#pragma once
// The 64-byte settings record, kept byte for byte as the flag file stores it.
#include <cstdint>

namespace player {

constexpr int kSettingsSize = 64;
constexpr uint8_t kMarkerFresh = 218, kMarkerAlternate = 237;

// Byte offsets of the settings record's fields.
enum SettingsOffset {
  kMarker = 0, kFullScreen = 1, kBgmSource = 2, kVoiceOn = 4, kEffectsOn = 5, kBgmOn = 6,
  kPadOn = 12, kOverlayDisplay = 13, kJoystickMasks = 32
};

// The record with every field at its default, the joystick masks taken from the live ones.
void ResetSettingsRecord();
// Keeps a valid record (giving its joystick masks to the live assignment) or resets it.
void AcceptOrResetSettings(bool read_ok);
// The live joystick assignment into offsets 32-47.
void StoreJoystickMasks();

}  // namespace player
