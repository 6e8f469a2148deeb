#include "platform/sdl/precise_sleep.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

namespace platform {

namespace {
// The kernel wakes a sleeper some tens of microseconds late: waking this much early leaves
// little to wait out by reading the clock.
constexpr std::chrono::microseconds kFinishSpin{100};

// The steady clock is CLOCK_MONOTONIC.
timespec MonotonicOf(std::chrono::steady_clock::time_point moment) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}
}  // namespace

void SleepUntilPrecisely(std::chrono::steady_clock::time_point moment) {
  const auto wake = moment - kFinishSpin;
  if (std::chrono::steady_clock::now() < wake) {
    const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    const timespec at = MonotonicOf(wake);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
    if (slack > 0) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
  }
  while (std::chrono::steady_clock::now() < moment) {
  }
}

}  // namespace platform
