#pragma once
// Sleeping to a moment on the steady clock with a wake-up of tens of microseconds rather than
// the kernel's default timer slack, for presents that must reach the screen at their deadline.
#include <chrono>

namespace platform {

// Returns at `moment` or just after it, never before: an absolute sleep on the monotonic
// clock, with the thread's timer slack lowered while it lasts. It never spins: finishing the
// last tens of microseconds by reading the clock would buy little and cost a share of a core
// on every frame.
void SleepUntilPrecisely(std::chrono::steady_clock::time_point moment);

}  // namespace platform
