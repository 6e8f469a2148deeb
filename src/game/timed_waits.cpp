/*
 * Absolute-time waits on the wrapping millisecond clock. Reached compares by signed difference,
 * and WaitUntil checks `stop` before the deadline on every turn, pumping idle events between
 * turns.
 */
#include "game/timed_waits.h"

#include "host/timing.h"

namespace game {

bool Reached(uint32_t deadline) { return static_cast<int32_t>(host::NowMs() - deadline) >= 0; }

bool WaitUntil(uint32_t deadline, StopCheck stop) {
  for (;;) {
    if (stop()) return false;
    if (Reached(deadline)) return true;
    host::IdlePump(deadline);
  }
}

}  // namespace game
