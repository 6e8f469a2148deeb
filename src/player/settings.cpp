#include "player/settings.h"

#include <cstring>

#include "host/joystick.h"

namespace player {

uint8_t SettingsRecord[kSettingsSize];

void StoreJoystickMasks() {
  for (int i = 0; i < host::kMaskCount; ++i) {
    SettingsRecord[kJoystickMasks + 2 * i] = host::JoystickButtonMasks[i] & 0xFF;
    SettingsRecord[kJoystickMasks + 2 * i + 1] = host::JoystickButtonMasks[i] >> 8;
  }
}

void ResetSettingsRecord() {
  std::memset(SettingsRecord, 0, sizeof SettingsRecord);
  SettingsRecord[kMarker] = kMarkerFresh;
  SettingsRecord[kBgmSource] = 2;
  SettingsRecord[kVoiceOn] = 1;
  SettingsRecord[kEffectsOn] = 1;
  SettingsRecord[kBgmOn] = 1;
  SettingsRecord[kPadOn] = 1;
  SettingsRecord[kOverlayDisplay] = 3;
  StoreJoystickMasks();
}

void AcceptOrResetSettings(bool read_ok) {
  uint8_t marker = read_ok ? SettingsRecord[kMarker] : 0;
  if (marker != kMarkerFresh && marker != kMarkerAlternate) {
    ResetSettingsRecord();
    return;
  }
  for (int i = 0; i < host::kMaskCount; ++i)
    host::JoystickButtonMasks[i] = static_cast<uint16_t>(
        SettingsRecord[kJoystickMasks + 2 * i] | SettingsRecord[kJoystickMasks + 2 * i + 1] << 8);
}

}  // namespace player
