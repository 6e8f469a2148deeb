#pragma once
// The waits of the opening and the extras: they let window events run until an absolute time
// on the millisecond clock, and end early when their stop check fires.
#include <cstdint>

namespace game {

using StopCheck = bool (*)();

// Waits until `deadline`; false when `stop` answered true first (also when it does at once).
bool WaitUntil(uint32_t deadline, StopCheck stop);

// True once the clock has reached `deadline` (the clock wraps; compared by difference).
bool Reached(uint32_t deadline);

}  // namespace game
