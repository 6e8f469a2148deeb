#pragma once
// Pacing of effect frames and the helpers the effects share.
#include <memory>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/region.h"
#include "host/timing.h"

namespace gfx {

// One frame: started before drawing, waited for after it, so that the frame lasts at least
// its time, drawing included. Frames follow each other without gaps; on a host that draws
// ahead, a frame is drawn before the previous one ends and shown when it ends. Without a free
// step timer the frame does not wait.
class FrameTimer {
 public:
  explicit FrameTimer(int time) : slot_(host::StartFrameTimer(time)) {}
  ~FrameTimer() { host::ReleaseStepTimer(slot_); }
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  // Waits out the frame, letting window events run.
  void Wait() {
    host::WaitFrameTimer(slot_);
    slot_ = -1;
  }

 private:
  int slot_;
};

// The frames of one effect, declared before its first frame: when the effect ends, however it
// ends, the last frame's time is waited out (a host that draws ahead ends each frame wait
// early), so that the caller goes on when the effect's time is over.
class FrameRun {
 public:
  FrameRun() = default;
  ~FrameRun() { host::FinishFrames(); }
  FrameRun(const FrameRun&) = delete;
  FrameRun& operator=(const FrameRun&) = delete;
};

// A clip region set on a canvas for one draw; the canvas's own clip comes back afterwards.
class ScopedClip {
 public:
  ScopedClip(Canvas& canvas, Region region)
      : canvas_(canvas), saved_(canvas.clip) {
    canvas.clip = std::make_shared<Region>(std::move(region));
  }
  ~ScopedClip() { canvas_.clip = saved_; }
  ScopedClip(const ScopedClip&) = delete;
  ScopedClip& operator=(const ScopedClip&) = delete;

 private:
  Canvas& canvas_;
  std::shared_ptr<Region> saved_;
};

// What the canvas shows over the picture's area, as a bitmap of the picture's size.
Bitmap CaptureCanvas(Canvas& canvas, const Bitmap& picture);

// (x, y), with the centre marker replaced by the picture's centre.
void ResolveCentre(const Bitmap& picture, int& x, int& y);

}  // namespace gfx
