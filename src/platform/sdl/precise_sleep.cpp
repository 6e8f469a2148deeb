/*
 * Lowers the thread's timer slack around one absolute clock_nanosleep and puts it back afterwards.
 */
#include "platform/sdl/precise_sleep.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

namespace platform {

namespace {
// The steady clock is CLOCK_MONOTONIC.
timespec MonotonicOf(std::chrono::steady_clock::time_point moment) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  // Splits the nanosecond count into whole seconds and the remainder, as timespec wants.
  return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}
}  // namespace

void SleepUntilPrecisely(std::chrono::steady_clock::time_point moment) {
  if (std::chrono::steady_clock::now() >= moment) return;
  const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
  prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
  const timespec at = MonotonicOf(moment);
  // clock_nanosleep returns the error number itself; an interrupted absolute sleep restarts with
  // the same deadline, so a signal does not push the wake-up back.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
  if (slack > 0) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
}

}  // namespace platform
