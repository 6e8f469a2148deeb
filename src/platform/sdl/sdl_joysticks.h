#pragma once
// The first two joysticks through SDL, read on demand. SDL does not update joysticks while
// pumping events (that would turn every idle wait into 1 ms polling); a read updates them, at
// most once per millisecond.
#include <SDL_joystick.h>

#include <cstdint>

#include "host/port.h"

namespace platform {

// A joystick's state as the engine reads it: axes -32768..32767 become 0..0xFFFF; a pressed
// hat (a d-pad) drives the position to its edge; button k sets bit k.
host::JoystickReading ReadingFromState(int16_t x_axis, int16_t y_axis, uint8_t hat,
                                       uint32_t buttons);

class SdlJoysticks {
 public:
  static constexpr int kMaxJoysticks = 2;

  SdlJoysticks();
  ~SdlJoysticks();
  SdlJoysticks(const SdlJoysticks&) = delete;
  SdlJoysticks& operator=(const SdlJoysticks&) = delete;

  int Count();
  bool Read(int id, host::JoystickReading& reading);
  // Whether the game has read a joystick that is still open.
  bool InUse() const;

 private:
  void Update();
  SDL_Joystick* Opened(int id);

  bool ready_ = false;
  uint64_t last_update_ms_ = ~uint64_t{0};
  SDL_Joystick* joysticks_[kMaxJoysticks] = {};
};

}  // namespace platform
