/*
 * Holds the single player State and resets it while keeping the settings record.
 */
#include "player/state.h"

#include <algorithm>

namespace player {

State state;

void State::Reset() {
  // The settings bytes are saved around the reset so the flag file's record survives.
  uint8_t settings[kSettingsSize];
  std::copy(SettingsRecord, SettingsRecord + kSettingsSize, settings);
  *this = State{};
  std::copy(settings, settings + kSettingsSize, SettingsRecord);
}

}  // namespace player
