/*
 * Builds the engine's waits on the port's clock and event loop: every wait loops over IdlePump,
 * which dispatches events, sleeps until the earliest of its deadline, a requested wake-up and the
 * video panel's next frame, then dispatches again. Step timers are 32 slots in host state that
 * callers claim, poll and release. Frame timers reuse those slots, but their wait can end early by
 * the port's frame lead; the frame's end is recorded so the next frame and FinishFrames carry on
 * from it. Every wait returns QuitRequested and stops as soon as it is set.
 */
#include "host/timing.h"

#include <algorithm>

#include "host/port.h"
#include "host/state.h"
#include "host/video_panel.h"

namespace host {

namespace {
constexpr uint32_t kLongestIdleMs = 500;  // an idle pump without deadline still looks around

// This comparison survives clock wraparound: with a = 5 and b = 0xFFFFFFFB, a - b is 10, so a
// counts as later even though it is numerically smaller.
bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }
}  // namespace

uint32_t NowMs() { return port().NowMs(); }

bool PumpMessages() {
  if (state.QuitRequested) return true;
  port().DispatchEvents();
  return state.QuitRequested;
}

bool IdlePump(uint32_t wake_at) {
  if (state.QuitRequested) return true;
  Port& p = port();
  p.DispatchEvents();
  if (state.QuitRequested) return true;
  TimingState& timing = state.timing;
  // A wake-up request counts once: it is cleared here whether or not it moved the deadline
  // earlier.
  if (timing.wake_requested && Before(timing.wake_by, wake_at)) wake_at = timing.wake_by;
  timing.wake_requested = false;
  p.Idle(VideoPanelWake(wake_at));
  p.DispatchEvents();
  return state.QuitRequested;
}

bool IdlePump() { return IdlePump(NowMs() + kLongestIdleMs); }

void RequestWakeBy(uint32_t at_ms) {
  TimingState& timing = state.timing;
  if (!timing.wake_requested || Before(at_ms, timing.wake_by)) timing.wake_by = at_ms;
  timing.wake_requested = true;
}

bool WithinTime(uint32_t start, uint32_t duration) {
  if (IdlePump(start + duration)) return false;
  // Unsigned subtraction keeps the elapsed time correct across clock wraparound.
  return NowMs() - start < duration;
}

bool WaitMs(int32_t ms) {
  // A zero or negative wait still pumps once, so pending events are handled.
  if (ms <= 0) return PumpMessages();
  uint32_t start = NowMs();
  while (WithinTime(start, static_cast<uint32_t>(ms))) {
  }
  return state.QuitRequested;
}

int StartStepTimer(int32_t duration) {
  // The first free slot is taken; -1 when all are in use, which the waits then treat as an already
  // expired timer.
  for (int slot = 0; slot < kStepTimerCount; ++slot) {
    StepTimer& t = state.timing.step_timers[slot];
    if (t.in_use) continue;
    t.in_use = true;
    t.start = NowMs();
    t.duration = duration < 0 ? 0 : static_cast<uint32_t>(duration);
    return slot;
  }
  return -1;
}

bool StepTimerRunning(int slot) {
  // A bad or released slot counts as expired, but events are still pumped.
  if (slot < 0 || slot >= kStepTimerCount || !state.timing.step_timers[slot].in_use) {
    PumpMessages();
    return false;
  }
  const StepTimer& t = state.timing.step_timers[slot];
  if (IdlePump(t.start + t.duration)) return false;
  return NowMs() - t.start < t.duration;
}

void ReleaseStepTimer(int slot) {
  if (slot >= 0 && slot < kStepTimerCount) state.timing.step_timers[slot].in_use = false;
}

bool WaitStepTimer(int slot) {
  while (StepTimerRunning(slot)) {
  }
  ReleaseStepTimer(slot);
  return state.QuitRequested;
}

void ResetStepTimers() { state.timing = TimingState{}; }

int StartFrameTimer(int32_t duration) {
  const int slot = StartStepTimer(duration);
  const TimingState& timing = state.timing;
  // For example, if the previous frame ended at 1000 and its wait returned at 990, a new 50 ms
  // frame runs from 1000 to 1050, not from 990 to 1040.
  if (slot >= 0 && timing.frame_ahead && Before(NowMs(), timing.frame_end))
    state.timing.step_timers[slot].start = timing.frame_end;
  return slot;
}

// The wait ends the port's frame lead before the frame's end (at once when the lead covers the
// whole frame); the idle pumps meanwhile put the frame itself on the screen at its start.
bool WaitFrameTimer(int slot) {
  if (slot < 0 || slot >= kStepTimerCount || !state.timing.step_timers[slot].in_use) return WaitStepTimer(slot);
  const StepTimer& timer = state.timing.step_timers[slot];
  const uint32_t end = timer.start + timer.duration;
  // The lead is capped at the duration, so ready_at is never before the start: start 1000,
  // duration 33 and lead 10 give ready_at 1023.
  const uint32_t ready_at = end - std::min(port().FrameLeadMs(), timer.duration);
  bool quit = false;
  do {
    quit = IdlePump(ready_at);
  } while (!quit && Before(NowMs(), ready_at));
  ReleaseStepTimer(slot);
  TimingState& timing = state.timing;
  // The frame is marked ahead, and its present held back to its end, only when time is actually
  // left.
  timing.frame_ahead = !quit && Before(NowMs(), end);
  timing.frame_end = end;
  if (timing.frame_ahead) port().PresentNotBefore(end);
  return state.QuitRequested;
}

bool FinishFrames() {
  TimingState& timing = state.timing;
  while (timing.frame_ahead && Before(NowMs(), timing.frame_end))
    if (IdlePump(timing.frame_end)) break;
  timing.frame_ahead = false;
  return state.QuitRequested;
}

}  // namespace host
