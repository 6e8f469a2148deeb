#pragma once
// The clock, the message pump in its two kinds, waits and the 32 step timers.
#include <cstdint>

namespace host {

uint32_t NowMs();

// Between statements: lets pending window events run; answers QuitRequested.
bool PumpMessages();
// Inside a wait loop: the same, then sleeps until an event or wake_at (or an earlier wake-up
// asked for with RequestWakeBy); the headless host advances its clock by 1 ms instead.
bool IdlePump(uint32_t wake_at);
// Without a known deadline (a wait for input).
bool IdlePump();
// A wait that animates asks for the next idle pump to return by this time at the latest.
void RequestWakeBy(uint32_t at_ms);

bool WithinTime(uint32_t start, uint32_t duration);
bool WaitMs(int32_t ms);

constexpr int kStepTimerCount = 32;
struct StepTimer {
  bool in_use = false;
  uint32_t start = 0;
  uint32_t duration = 0;
};
// The wake-up an animating wait asked for, the step timers, and the end of the last effect
// frame while its wait ended ahead of it.
struct TimingState {
  bool wake_requested = false;
  uint32_t wake_by = 0;
  StepTimer step_timers[kStepTimerCount];
  bool frame_ahead = false;
  uint32_t frame_end = 0;
};

int StartStepTimer(int32_t duration);
bool StepTimerRunning(int slot);
void ReleaseStepTimer(int slot);
bool WaitStepTimer(int slot);
void ResetStepTimers();

// Effect frames: a step timer whose frame follows the last one without a gap. A frame started
// before the previous frame's end (its wait ended early to draw ahead) starts at that end.
int StartFrameTimer(int32_t duration);
// Waits out a frame until the port's frame lead before its end, then holds back what is
// drawn next until the frame's end; releases the timer. Answers QuitRequested.
bool WaitFrameTimer(int slot);
// After the last frame of an effect: waits out what is left of that frame, so that what the
// caller does next starts when the effect's time is over, as it would without drawing ahead.
bool FinishFrames();

}  // namespace host
