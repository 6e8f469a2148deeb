#pragma once
// Sleeping to a moment on the steady clock with a wake-up of microseconds rather than the
// kernel's default timer slack, for presents that must reach the screen at their deadline.
#include <chrono>

namespace platform {

// Returns at `moment` or just after it, never before. The kernel sleep ends shortly before the
// moment with the timer slack lowered for it; the last stretch (at most 100 µs) is waited
// out by reading the clock.
void SleepUntilPrecisely(std::chrono::steady_clock::time_point moment);

}  // namespace platform
