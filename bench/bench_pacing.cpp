// Effect frame pacing on the real host (run under an X server: xvfb-run -a build/bench/bench_pacing).
// Each frame of a cross-fade and of a line wipe is timed as it reaches the screen (the host's
// present observer, called once the frame has gone to the display: SDL_RenderPresent has
// returned) against the moment it is due, the end of the frame before it: how late it comes,
// and whether it ever comes early. Goal: mean lateness at most 0.25 ms, no early frame. Each
// lateness splits into the wake-up (when the hand-over to the display began) and the hand-over
// itself. The baseline, measured in the same run, is the same frame waits drawing one pixel a
// frame: what waking and presenting cost before any effect draws.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "forwarding_port.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/effect_frames.h"
#include "gfx/effects.h"
#include "gfx/fades.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/sdl/sdl_port.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kFrameMs = 30;

double UsOf(std::chrono::steady_clock::time_point moment) {
  return std::chrono::duration<double, std::micro>(moment.time_since_epoch()).count();
}
double SteadyUs() { return UsOf(std::chrono::steady_clock::now()); }

// A frame against its deadline: when it had gone to the display, and when its hand-over began.
struct FrameTiming {
  double lateness_ms, handover_start_ms;
};

gfx::Bitmap Gradient(uint32_t seed) {
  gfx::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture.set_pixel(x, y, (static_cast<uint32_t>(x * 3 + y) * seed) & 0xFFFFFF);
  return picture;
}

// The real host, noting the moment each frame is due: the end of the frame before it, which
// the frame wait hands to the host when it ends ahead of it (the next frame drawn ahead waits
// for it), or else the deadline of the wait that ran to its end. The next present is measured
// against it, as the host's present observer sees it: after the frame went to the display.
class PacingPort : public bench::ForwardingPort {
 public:
  using ForwardingPort::ForwardingPort;
  void Idle(uint32_t wake_at) override {
    ForwardingPort::Idle(wake_at);
    if (static_cast<int32_t>(NowMs() - wake_at) >= 0) Expect(wake_at);
  }
  void PresentNotBefore(uint32_t at_ms) override {
    ForwardingPort::PresentNotBefore(at_ms);
    Expect(at_ms);
  }
  void Presented(std::chrono::steady_clock::time_point handed_at) {
    if (!waiting_for_present_) return;
    waiting_for_present_ = false;
    const double due_us = deadline_ms_ * 1000.0;
    frames_.push_back({(SteadyUs() - due_us) / 1000.0, (UsOf(handed_at) - due_us) / 1000.0});
  }
  std::vector<FrameTiming> TakeFrames() {
    waiting_for_present_ = false;
    return std::move(frames_);
  }

 private:
  void Expect(uint32_t at_ms) {
    deadline_ms_ = at_ms;
    waiting_for_present_ = true;
  }

  uint32_t deadline_ms_ = 0;
  bool waiting_for_present_ = false;
  std::vector<FrameTiming> frames_;
};

struct Pacing {
  double mean = 0, median = 0, max = 0, handover_start = 0, handover = 0;
  int frames = 0, early = 0;
};

Pacing Measure(PacingPort& port, const std::function<void()>& effect) {
  port.TakeFrames();
  effect();
  const std::vector<FrameTiming> frames = port.TakeFrames();
  Pacing p;
  std::vector<double> lateness;
  for (const FrameTiming& frame : frames) {
    lateness.push_back(frame.lateness_ms);
    p.mean += frame.lateness_ms;
    p.max = std::max(p.max, frame.lateness_ms);
    p.handover_start += frame.handover_start_ms;
    p.handover += frame.lateness_ms - frame.handover_start_ms;
    if (frame.lateness_ms < 0) ++p.early;
  }
  p.frames = static_cast<int>(frames.size());
  if (p.frames == 0) return p;
  p.mean /= p.frames;
  p.handover_start /= p.frames;
  p.handover /= p.frames;
  std::nth_element(lateness.begin(), lateness.begin() + p.frames / 2, lateness.end());
  p.median = lateness[static_cast<size_t>(p.frames / 2)];
  return p;
}

void Report(const char* name, const Pacing& p, const Pacing* baseline) {
  std::printf("  %-34s %3d frames  mean %6.3f ms", name, p.frames, p.mean);
  if (baseline) std::printf(" (%5.2fx baseline)", baseline->mean > 0 ? p.mean / baseline->mean : 0.0);
  std::printf("  median %6.3f ms  max %6.3f ms  early %d\n", p.median, p.max, p.early);
  std::printf("  %-34s hand-over begins %6.3f ms after the deadline and takes %6.3f ms\n", "", p.handover_start,
              p.handover);
  if (baseline)
    std::printf("  %-34s goal: mean <= 0.25 ms, never early: %s\n", "",
                p.mean <= 0.25 && p.early == 0 ? "met" : "NOT met");
}

}  // namespace

int main() {
  PacingPort* pacing = nullptr;
  platform::SdlOptions options;
  options.present_observer = [&pacing](std::chrono::steady_clock::time_point handed_at) {
    if (pacing) pacing->Presented(handed_at);
  };
  std::unique_ptr<host::Port> sdl = platform::CreateSdlPort(options);
  if (!sdl) {
    std::fputs("bench_pacing: the real host needs a display (run under xvfb-run)\n", stderr);
    return 1;
  }
  PacingPort port(std::move(sdl));
  host::SetPort(&port);
  host::state.Reset();
  host::ResetStepTimers();
  gfx::Bitmap window = Gradient(7), picture = Gradient(13), other = Gradient(29);
  host::SetWindowPicture(&window);
  host::WaitMs(500);  // the window is mapped and painted before anything is measured
  pacing = &port;

  const Pacing baseline = Measure(port, [&] {
    for (int frame = 0; frame < 16; ++frame) {
      gfx::FrameTimer timer(kFrameMs);
      window.set_pixel(frame, 0, 0xFFFFFF);
      window.MarkChanged(gfx::Rect{frame, 0, frame + 1, 1});
      timer.Wait();
    }
  });
  const Pacing fade = Measure(port, [&] { gfx::CrossFade(4, kFrameMs, &picture, &window.canvas()); });
  const Pacing wipe = Measure(port, [&] { gfx::LineWipe(gfx::kWipeRows, 8, kFrameMs, &other, &window.canvas()); });

  std::printf("Effect frames on the real host, %d ms each: lateness of each present after its frame's deadline\n",
              kFrameMs);
  Report("baseline: one pixel a frame", baseline, nullptr);
  Report("cross-fade (shift 4)", fade, &baseline);
  Report("line wipe (rows, 8 lines a frame)", wipe, &baseline);
  pacing = nullptr;
  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
  return 0;
}
