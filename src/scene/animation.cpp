/*
 * Runs CG animations: each slot copies frames of a shared strip picture onto the window canvas.
 * PrepareSlot loads or shares a strip and places a slot, and StartPreparedAnimations turns
 * prepared slots into running ones. AnimationTick then advances every running slot by the elapsed
 * milliseconds. The tick also records when the next frame is due, so that TickAndIdle and the
 * other wait helpers sleep only until then. Strips are reference-counted by slots, and removing
 * the last reference resets everything.
 */
#include "scene/animation.h"

#include <climits>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/random.h"
#include "host/state.h"
#include "host/timing.h"
#include "scene/buffers.h"
#include "scene/named_pictures.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "scene/talking.h"
#include "tip/errors.h"
#include "tip/resource_path.h"

namespace scene {

namespace {
// A tick after a long stall subtracts at most 100 ms, so countdowns do not go deep negative and a
// burst of catch-up frames does not follow.
constexpr uint32_t kLongestTickStep = 100;
constexpr int32_t kShortestPause = 100;
constexpr int32_t kEndOfPass = 9999;
// While talking follows the wave channel, the tick looks this often whether the voice ended.
constexpr int32_t kWaveTalkPoll = 100;

// Wrap-safe ordering of millisecond stamps: a = 0xFFFFFFF0 and b = 0x10 give a - b = -32 as
// signed, so a is before b.
bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

// The generator instance of the four seeded at start-up that the animations draw from.
constexpr int kAnimationGenerator = 1;

int32_t Random(int32_t range) { return host::NextRandom(range, host::state.RandomStates[kAnimationGenerator]); }

// The pause before a repeating animation's next pass: about `mode` milliseconds, at least 100.
int32_t RandomPause(int32_t mode) {
  // Takes off up to half of `mode` at random. Mode 1000 pauses about 500 to 1000 ms; mode 150 can
  // fall below 100 and is then raised to 100.
  int32_t pause = mode - Random(mode / 2);
  return pause < kShortestPause ? kShortestPause : pause;
}

void FreeStrip(AnimationStrip& strip) {
  strip.picture.reset();
  strip.name.clear();
  strip.references = 0;
}

void ReleaseStrip(int index) {
  AnimationStrip& strip = state.animation.strips[index];
  // The strip is freed once no slot refers to it.
  if (--strip.references <= 0) FreeStrip(strip);
}

bool AnyStripReferenced() {
  for (const AnimationStrip& strip : state.animation.strips)
    if (strip.references > 0) return true;
  return false;
}

void RemoveAll() {
  AnimationState& a = state.animation;
  a.AnimationsPrepared = a.AnimationsRunning = false;
  for (AnimationStrip& strip : a.strips) FreeStrip(strip);
  for (AnimationSlot& slot : a.slots) slot = AnimationSlot{};
  a.AnimationSlotCount = 0;
  a.AnimationPause = 0;
  a.next_due_known = false;
}

// The strip entry for `picture`: shared when already loaded, else loaded into a free entry.
int TakeStrip(std::string_view picture) {
  // Sharing is matched by picture name, so two slots with the same picture use one bitmap.
  for (int i = 0; i < kAnimationStrips; ++i) {
    AnimationStrip& strip = state.animation.strips[i];
    if (strip.references > 0 && SamePictureName(strip.name, picture)) {
      ++strip.references;
      return i;
    }
  }
  // Only a strip with no references is reused for a new load.
  for (int i = 0; i < kAnimationStrips; ++i) {
    AnimationStrip& strip = state.animation.strips[i];
    if (strip.references > 0) continue;
    strip.picture = std::make_unique<gfx::Bitmap>();
    // A failed load leaves the entry free again before the script error is raised.
    if (!LoadPicture24(tip::ResourcePath(tip::kPictureResource, picture), *strip.picture)) {
      FreeStrip(strip);
      tip::Raise(tip::kErrorUnreadableData);
      return -1;
    }
    strip.references = 1;
    strip.name.assign(picture);
    return i;
  }
  // All 16 strips are in use by other pictures.
  tip::Raise(tip::kErrorTooManyAnimations);
  return -1;
}

int FindSlotAt(int32_t x, int32_t y) {
  for (int i = 0; i < state.animation.AnimationSlotCount; ++i)
    if (state.animation.slots[i].x == x && state.animation.slots[i].y == y) return i;
  return -1;
}

// Freed slots (x -1) are reused before the count grows; the count only drops back to 0 in
// RemoveAll.
int TakeFreeSlot() {
  AnimationState& a = state.animation;
  for (int i = 0; i < a.AnimationSlotCount; ++i)
    if (a.slots[i].x == -1) return i;
  if (a.AnimationSlotCount >= kAnimationSlots) return -1;
  a.slots[a.AnimationSlotCount].state = kSlotStopped;
  return a.AnimationSlotCount++;
}

void DrawFrame(const AnimationSlot& slot, int frame) {
  const AnimationStrip& strip = state.animation.strips[slot.strip];
  // Nothing is drawn without a window canvas or a loaded strip.
  if (!state.WindowCanvas || !strip.picture) return;
  gfx::CopyArea(&strip.picture->canvas(), slot.frame_x[frame], slot.frame_y[frame], slot.w, slot.h,
                &state.WindowCanvas->canvas(), slot.x, slot.y, gfx::SRCCOPY);
}

// TalkTime 0 follows the wave channel, and 1 talks until changed. A larger value talks that many
// ms from TalkStart: with start 1000 and time 500, now 1400 is talking, while at 1600 it stops and
// TalkTime falls back to 0.
bool Talking(uint32_t now) {
  if (state.TalkTime == 0) return WaveChannelBusy();
  if (state.TalkTime == 1) return true;
  if (now - state.TalkStart < static_cast<uint32_t>(state.TalkTime)) return true;
  state.TalkTime = 0;
  return false;
}

void TickTalking(AnimationSlot& slot, bool talking, uint32_t dt) {
  if (!talking) {
    // When talking has just ended, the mouth returns to frame 0 once.
    if (state.animation.WasTalking) DrawFrame(slot, 0);
    return;
  }
  slot.countdown -= static_cast<int32_t>(dt);
  if (slot.countdown > 0) return;
  int32_t frame = Random(slot.frame_count);
  // One reroll makes a repeated frame less likely but does not rule it out.
  if (frame == slot.current_frame) frame = Random(slot.frame_count);
  slot.current_frame = frame;
  // Adding rather than setting carries any overshoot into the next frame's time.
  slot.countdown += slot.frame_time[frame];
  DrawFrame(slot, frame);
}

void TickCycling(AnimationSlot& slot, uint32_t dt) {
  slot.countdown -= static_cast<int32_t>(dt);
  if (slot.countdown > 0) return;
  // current_frame -1 makes the first frame 0. With 3 frames, frames 0 and 1 advance normally, and
  // frame 2 is drawn and resets current_frame to -1 for the next pass.
  const int32_t frame = slot.current_frame + 1;
  int32_t delay = slot.frame_time[frame];
  if (frame < slot.frame_count - 1) {
    slot.current_frame = frame;
  } else {
    slot.current_frame = -1;
    // A last-frame time of 9999 or more ends the pass. Mode 0 stops there; a repeating slot waits
    // a random pause instead, or a short 100 ms pause on about one pass in five.
    if (delay >= kEndOfPass) {
      if (slot.state == 0)
        slot.state = kSlotStopped;
      else
        delay = Random(5) == 0 ? kShortestPause : RandomPause(slot.state);
    }
  }
  slot.countdown += delay;
  DrawFrame(slot, frame);
}

// When the tick has work next, so that an idle wait wakes for it.
void NoteNextDue(uint32_t now, bool talking) {
  AnimationState& a = state.animation;
  a.next_due_known = false;
  auto consider = [&](int32_t in_ms) {
    // Due times are at least 1 ms ahead, so an overdue frame still gets a wake-up.
    const uint32_t due = now + static_cast<uint32_t>(in_ms < 1 ? 1 : in_ms);
    if (!a.next_due_known || Before(due, a.next_due)) a.next_due = due;
    a.next_due_known = true;
  };
  for (int i = 0; i < a.AnimationSlotCount; ++i) {
    const AnimationSlot& slot = a.slots[i];
    if (slot.frame_count <= 0) continue;
    if (slot.state == 0 || slot.state >= 100) {
      consider(slot.countdown);
    } else if (slot.state == 1 && talking) {
      consider(slot.countdown);
      // While following the wave channel, the tick keeps checking at intervals whether the voice
      // has ended.
      if (state.TalkTime == 0) consider(kWaveTalkPoll);
      // A fixed talk time schedules a wake-up at its end, so frame 0 comes back on time.
      if (state.TalkTime >= 100) consider(static_cast<int32_t>(state.TalkStart + state.TalkTime - now));
    }
  }
}

// The tick of a wait, which then sleeps no longer than until the next frame is due.
void TickBeforeIdle() {
  TickIfRunning();
  // No wake-up is requested while animations are paused or not running.
  if (state.animation.AnimationsRunning && state.animation.AnimationPause >= 0 && state.animation.next_due_known)
    host::RequestWakeBy(state.animation.next_due);
}
}  // namespace

void AnimationStartup() {
  RemoveAll();
  state.animation.LastTickTime = 0;
  state.animation.WasTalking = false;
  state.TalkTime = 0;
  state.TalkStart = 0;
}

void AnimationShutdown() { RemoveAll(); }

int PrepareSlot(std::string_view picture, int32_t x, int32_t y) {
  const int strip = TakeStrip(picture);
  if (strip < 0) return -1;
  // Every slot at this place goes. With a non-negative place, the new strip is already referenced
  // here, so removing the old slot cannot fall through to RemoveAll.
  for (int at = FindSlotAt(x, y); at >= 0; at = FindSlotAt(x, y)) RemoveAnimation(x, y);
  const int slot = TakeFreeSlot();
  if (slot < 0) {
    // The strip taken above is given back before the error is raised.
    ReleaseStrip(strip);
    tip::Raise(tip::kErrorTooManyAnimations);
    return -1;
  }
  state.animation.slots[slot].strip = strip;
  return slot;
}

bool RemoveAnimation(int32_t x, int32_t y) {
  if (x >= 0 && y >= 0) {
    const int index = FindSlotAt(x, y);
    if (index < 0) {
      tip::Raise(tip::kErrorBadAnimationPlace);
      return false;
    }
    AnimationSlot& slot = state.animation.slots[index];
    slot.x = -1;
    slot.state = kSlotStopped;
    ReleaseStrip(slot.strip);
    // When the last strip reference goes, everything is reset as if all animations had been
    // removed.
    if (AnyStripReferenced()) return true;
  }
  RemoveAll();
  return true;
}

void StartPreparedAnimations() {
  AnimationState& a = state.animation;
  if (!a.AnimationsPrepared) return;
  // Frame times count from the draw, not from a tick long past: frame 0 shows at the next
  // tick and each later frame its time after the one before.
  const uint32_t now = host::NowMs();
  // If animations were not already running, the clock starts now, so the first tick does not count
  // the time spent preparing.
  if (!a.AnimationsRunning) a.LastTickTime = now;
  a.AnimationsPrepared = a.AnimationsRunning = false;
  for (int i = 0; i < a.AnimationSlotCount; ++i) {
    AnimationSlot& slot = a.slots[i];
    if (slot.state != kSlotPrepared) continue;
    slot.current_frame = -1;
    slot.state = slot.mode;
    // Plain and talking slots show frame 0 at the next tick; a repeating slot first waits a random
    // pause.
    slot.countdown = slot.mode >= 100 ? RandomPause(slot.mode) : 0;
  }
  a.AnimationsRunning = true;
  a.next_due_known = true;
  // A wait that starts straight away wakes for the first frame.
  a.next_due = now + 1;
}

void EnableAnimations(int32_t n) {
  // Computed in 64 bits so that stepping below INT32_MIN can be detected; the pause then stays at
  // INT32_MIN.
  int64_t pause = state.animation.AnimationPause;
  if (n < 0) {
    pause -= 1;
    if (pause >= 0 || pause < INT32_MIN) pause = INT32_MIN;
  } else if (n == 0) {
    pause = 0;
  } else {
    // Each resume undoes one pause level and never goes above 0, so after two pauses (-2) one
    // resume leaves -1, still paused.
    pause += 1;
    if (pause >= 0) pause = 0;
  }
  state.animation.AnimationPause = static_cast<int32_t>(pause);
}

void AnimationTick() {
  AnimationState& a = state.animation;
  const uint32_t now = host::NowMs();
  // A second tick in the same millisecond does nothing.
  if (now == a.LastTickTime) return;
  uint32_t dt = now - a.LastTickTime;
  if (dt > kLongestTickStep) dt = kLongestTickStep;
  a.LastTickTime = now;
  const bool talking = Talking(now);
  for (int i = 0; i < a.AnimationSlotCount; ++i) {
    AnimationSlot& slot = a.slots[i];
    if (slot.frame_count <= 0) continue;
    // Only running modes are ticked; stopped and prepared slots are skipped.
    if (slot.state == 1)
      TickTalking(slot, talking, dt);
    else if (slot.state == 0 || slot.state >= 100)
      TickCycling(slot, dt);
  }
  // Remembered so that the next non-talking tick can redraw frame 0 once.
  a.WasTalking = talking;
  NoteNextDue(now, talking);
}

void TickIfRunning() {
  if (state.animation.AnimationsRunning && state.animation.AnimationPause >= 0) AnimationTick();
}

bool TickAndPump() {
  // Once quitting, neither the tick nor the pump runs.
  if (host::state.QuitRequested) return true;
  TickIfRunning();
  return host::PumpMessages();
}

bool TickAndIdle(uint32_t wake_at) {
  if (host::state.QuitRequested) return true;
  TickBeforeIdle();
  return host::IdlePump(wake_at);
}

bool TickAndIdle() {
  if (host::state.QuitRequested) return true;
  TickBeforeIdle();
  return host::IdlePump();
}

bool WithinTimeTicking(uint32_t start, uint32_t duration) {
  if (TickAndIdle(start + duration)) return false;
  // The unsigned difference keeps this correct when the millisecond clock wraps.
  return host::NowMs() - start < duration;
}

bool WaitMsTicking(int32_t ms) {
  // A zero or negative wait still runs one tick and pump.
  if (ms <= 0) return TickAndPump();
  const uint32_t start = host::NowMs();
  // All of the work, including ending on quit, happens in the condition.
  while (WithinTimeTicking(start, static_cast<uint32_t>(ms))) {
  }
  return host::state.QuitRequested;
}

}  // namespace scene
