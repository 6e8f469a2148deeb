/*
 * Builds, validates and unpacks the 64-byte settings record. A record read from the flag file is
 * kept only if its marker byte is one of the two known values; otherwise it is rebuilt from
 * defaults. The joystick masks are copied between the record and the live assignment in both
 * directions.
 */
#include "player/settings.h"

#include <cstring>

#include "host/joystick.h"
#include "host/state.h"
#include "player/state.h"

namespace player {

void StoreJoystickMasks() {
  for (int i = 0; i < host::kMaskCount; ++i) {
    // Each 16-bit mask is stored low byte first. A mask of 0x0102 is stored as 02, then 01.
    state.SettingsRecord[kJoystickMasks + 2 * i] = host::state.joystick.ButtonMasks[i] & 0xFF;
    state.SettingsRecord[kJoystickMasks + 2 * i + 1] = host::state.joystick.ButtonMasks[i] >> 8;
  }
}

void ResetSettingsRecord() {
  std::memset(state.SettingsRecord, 0, sizeof state.SettingsRecord);
  state.SettingsRecord[kMarker] = kMarkerFresh;
  state.SettingsRecord[kBgmSource] = 2;
  state.SettingsRecord[kVoiceOn] = 1;
  state.SettingsRecord[kEffectsOn] = 1;
  state.SettingsRecord[kBgmOn] = 1;
  state.SettingsRecord[kPadOn] = 1;
  state.SettingsRecord[kOverlayDisplay] = 3;
  StoreJoystickMasks();
}

void AcceptOrResetSettings(bool read_ok) {
  // A failed read counts as marker 0, which forces a reset.
  uint8_t marker = read_ok ? state.SettingsRecord[kMarker] : 0;
  // A reset record already holds the live masks, so no unpacking is needed after it.
  if (marker != kMarkerFresh && marker != kMarkerAlternate) {
    ResetSettingsRecord();
    return;
  }
  // The inverse of StoreJoystickMasks: bytes 02 and 01 give back 0x0102.
  for (int i = 0; i < host::kMaskCount; ++i)
    host::state.joystick.ButtonMasks[i] = static_cast<uint16_t>(
        state.SettingsRecord[kJoystickMasks + 2 * i] | state.SettingsRecord[kJoystickMasks + 2 * i + 1] << 8);
}

}  // namespace player
