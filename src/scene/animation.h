#pragma once
// CG animation: up to 16 small rectangles of the window that cycle through frames cut from a
// strip picture (blinking eyes, a talking mouth). `cg_anime` prepares one, `draw` starts it, and
// the tick that every wait and the statement loop run copies the frames that are due straight
// onto the window.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace gfx {
class Bitmap;
}
namespace tip {
struct StatementRow;
}

namespace scene {

constexpr int kAnimationSlots = 16;
constexpr int kAnimationStrips = 16;
constexpr int kMaxAnimationFrames = 31;

// Slot states besides the running modes 0 (plain), 1 (talking) and 100 ... 32767 (repeating
// with random pauses of about that many milliseconds).
constexpr int32_t kSlotStopped = -1;
constexpr int32_t kSlotPrepared = -2;

struct AnimationSlot {
  int32_t state = kSlotStopped;
  int32_t mode = 0;
  int32_t x = -1;  // -1: the slot is free
  int32_t y = 0;
  int32_t w = 0, h = 0;
  int32_t frame_count = 0;
  int32_t current_frame = -1;
  int32_t countdown = 0;  // milliseconds until the next frame is due
  int32_t frame_x[kMaxAnimationFrames + 1] = {};
  int32_t frame_y[kMaxAnimationFrames + 1] = {};
  int32_t frame_time[kMaxAnimationFrames + 1] = {};  // 9999 on the last frame ends a pass
  int32_t strip = 0;
};

// A strip picture shared by every slot that names it.
struct AnimationStrip {
  std::unique_ptr<gfx::Bitmap> picture;
  std::string name;
  int32_t references = 0;
};

struct AnimationState {
  AnimationSlot slots[kAnimationSlots];
  int32_t AnimationSlotCount = 0;
  AnimationStrip strips[kAnimationStrips];
  bool AnimationsPrepared = false;
  bool AnimationsRunning = false;
  int32_t AnimationPause = 0;  // ticks run only while it is 0 or more
  uint32_t LastTickTime = 0;
  bool WasTalking = false;
  // When the tick has work next; an idle wait sleeps no longer than this.
  uint32_t next_due = 0;
  bool next_due_known = false;
};

void AnimationStartup();
void AnimationShutdown();

// Takes a slot at (x, y) for the strip `picture` (directory GRPH\), loading the strip unless a
// slot already shares it; any animation at (x, y) goes. -1 after a script error.
int PrepareSlot(std::string_view picture, int32_t x, int32_t y);
// One animation, or all when x or y is negative. False (with the script error) when none is
// at (x, y).
bool RemoveAnimation(int32_t x, int32_t y);
// Run by `draw` after its effect: the prepared animations start.
void StartPreparedAnimations();
// `cg_anime_enable` n: -1 pauses one level more, 0 resumes fully, 1 resumes one level.
void EnableAnimations(int32_t n);

void AnimationTick();
// The tick, when animations run and are not paused (after each statement).
void TickIfRunning();
// After a statement: the tick when animations run, then the pending window events. Answers
// QuitRequested.
bool TickAndPump();
// Inside a wait loop: the tick, then an idle pump that sleeps until an event, `wake_at` or the
// next animation frame, whichever comes first. Answers QuitRequested.
bool TickAndIdle(uint32_t wake_at);
// A wait without a deadline of its own.
bool TickAndIdle();
// The ticking form of host::WithinTime: false when quitting or once `duration` has passed.
bool WithinTimeTicking(uint32_t start, uint32_t duration);
// Waits `ms` milliseconds with animation ticks; answers QuitRequested.
bool WaitMsTicking(int32_t ms);

// `cg_anime`, `cg_anime_enable`.
std::span<const tip::StatementRow> AnimationStatements();

}  // namespace scene
