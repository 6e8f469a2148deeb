// Effect frame pacing on the real host (run under an X server: xvfb-run -a build/bench/bench_pacing).
// Each frame of a cross-fade and of a line wipe is timed as it reaches the screen (the host's
// present observer) against the deadline of the frame wait before it: how late it comes, and
// whether it ever comes early. Goal: mean lateness at most 0.25 ms, no early frame. The baseline,
// measured in the same run, is the same frame waits drawing one pixel a frame: what waking and
// presenting cost before any effect draws.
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

double SteadyUs() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

gfx::Bitmap Gradient(uint32_t seed) {
  gfx::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) picture.set_pixel(x, y, (static_cast<uint32_t>(x * 3 + y) * seed) & 0xFFFFFF);
  return picture;
}

// The real host, noting the deadline of every wait that ran to its end; the next present is
// measured against it.
class PacingPort : public bench::ForwardingPort {
 public:
  using ForwardingPort::ForwardingPort;
  void Idle(uint32_t wake_at) override {
    ForwardingPort::Idle(wake_at);
    if (static_cast<int32_t>(NowMs() - wake_at) >= 0) deadline_ms_ = wake_at, waiting_for_present_ = true;
  }
  void Presented() {
    if (!waiting_for_present_) return;
    waiting_for_present_ = false;
    lateness_ms_.push_back((SteadyUs() - deadline_ms_ * 1000.0) / 1000.0);
  }
  std::vector<double> TakeLateness() {
    waiting_for_present_ = false;
    return std::move(lateness_ms_);
  }

 private:
  uint32_t deadline_ms_ = 0;
  bool waiting_for_present_ = false;
  std::vector<double> lateness_ms_;
};

struct Pacing {
  double mean = 0, max = 0;
  int frames = 0, early = 0;
};

Pacing Measure(PacingPort& port, const std::function<void()>& effect) {
  port.TakeLateness();
  effect();
  const std::vector<double> lateness = port.TakeLateness();
  Pacing p;
  for (double ms : lateness) {
    p.mean += ms;
    p.max = std::max(p.max, ms);
    if (ms < 0) ++p.early;
  }
  p.frames = static_cast<int>(lateness.size());
  if (p.frames > 0) p.mean /= p.frames;
  return p;
}

void Report(const char* name, const Pacing& p, const Pacing& baseline) {
  std::printf("  %-34s %3d frames  mean %6.3f ms (%5.2fx baseline)  max %6.3f ms  early %d  (goal: mean <= 0.25 ms, "
              "never early: %s)\n",
              name, p.frames, p.mean, baseline.mean > 0 ? p.mean / baseline.mean : 0.0, p.max, p.early,
              p.mean <= 0.25 && p.early == 0 ? "met" : "NOT met");
}

}  // namespace

int main() {
  PacingPort* pacing = nullptr;
  platform::SdlOptions options;
  options.present_observer = [&pacing] {
    if (pacing) pacing->Presented();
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
  std::printf("  %-34s %3d frames  mean %6.3f ms  max %6.3f ms  early %d\n", "baseline: one pixel a frame",
              baseline.frames, baseline.mean, baseline.max, baseline.early);
  Report("cross-fade (shift 4)", fade, baseline);
  Report("line wipe (rows, 8 lines a frame)", wipe, baseline);
  pacing = nullptr;
  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
  return 0;
}
