// Effect frame pacing on the real host (run under an X server: xvfb-run -a build/bench/bench_pacing).
// Each frame of a cross-fade and of a line wipe is timed as it reaches the screen (the host's
// present observer, called once the frame has gone to the display: SDL_RenderPresent has
// returned) against the moment it is due, the end of the frame before it: how late it comes,
// and whether it ever comes early (the earliest frame is reported). Goal: mean lateness at
// most 0.25 ms, no early frame. Each lateness splits into the hand-over's aimed start (the
// host begins it as long before the deadline as the wake-up and the hand-over after it have
// taken at the least, less a cushion), the wake-up after that and the hand-over itself; frames late by over a millisecond are put down to the
// step that lost the most time. The baseline, measured in the same run, is the same frame
// waits drawing one pixel a frame: what waking and presenting cost before any effect draws.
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
// Enough frames of each effect for a mean that one slow frame does not decide.
constexpr int kFadeRounds = 6, kWipeRounds = 2;

double UsOf(std::chrono::steady_clock::time_point moment) {
  return std::chrono::duration<double, std::micro>(moment.time_since_epoch()).count();
}
double SteadyUs() { return UsOf(std::chrono::steady_clock::now()); }

// A frame against its deadline, in ms after it (negative: before it): when it had gone to
// the display; when it was ready to hand over, when its hand-over was aimed to begin and when
// it began; and how late the frame wait before its drawing woke up.
struct FrameTiming {
  double lateness, ready, aimed, began, wait_woke_late;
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
    last_idle_late_ms_ = (SteadyUs() - wake_at * 1000.0) / 1000.0;
    if (last_idle_late_ms_ >= 0) Expect(wake_at);
  }
  void PresentNotBefore(uint32_t at_ms) override {
    ForwardingPort::PresentNotBefore(at_ms);
    Expect(at_ms);
  }
  void Presented(const platform::PresentTiming& timing) {
    if (!waiting_for_present_) return;
    waiting_for_present_ = false;
    const double due_us = deadline_ms_ * 1000.0;
    auto after_due = [due_us](std::chrono::steady_clock::time_point moment) { return (UsOf(moment) - due_us) / 1000.0; };
    // A frame not drawn ahead (its wait ran to its end) was to be handed over at once.
    const double aimed = timing.held ? after_due(timing.aimed) : 0.0;
    frames_.push_back({after_due(timing.ended), after_due(timing.ready), aimed, after_due(timing.began), wait_woke_late_ms_});
  }
  std::vector<FrameTiming> TakeFrames() {
    waiting_for_present_ = false;
    return std::move(frames_);
  }

 private:
  void Expect(uint32_t at_ms) {
    deadline_ms_ = at_ms;
    waiting_for_present_ = true;
    wait_woke_late_ms_ = std::max(last_idle_late_ms_, 0.0);
  }

  uint32_t deadline_ms_ = 0;
  bool waiting_for_present_ = false;
  double last_idle_late_ms_ = 0, wait_woke_late_ms_ = 0;
  std::vector<FrameTiming> frames_;
};

// What made a frame more than kLateMs late: whichever step lost the most time.
constexpr double kLateMs = 1.0;
enum Cause { kWaitWokeLate, kDrawnLate, kSleepWokeLate, kSlowHandOver, kCauses };
const char* const kCauseNames[kCauses] = {"frame wait woke late", "drawn late", "hand-over sleep woke late",
                                          "slow hand-over"};

Cause CauseOf(const FrameTiming& frame) {
  const double lost[kCauses] = {frame.wait_woke_late, frame.ready - frame.aimed - frame.wait_woke_late,
                                frame.began - std::max(frame.aimed, frame.ready),
                                (frame.lateness - frame.began) - (0 - frame.aimed)};
  return static_cast<Cause>(std::max_element(lost, lost + kCauses) - lost);
}

struct Pacing {
  double mean = 0, median = 0, max = 0, aimed = 0, wake = 0, handover = 0;
  FrameTiming earliest{};
  int frames = 0, early = 0;
  int late_by_cause[kCauses] = {};
};

// Runs the effect `rounds` times (told the round) and times all their frames.
Pacing Measure(PacingPort& port, const std::function<void(int round)>& effect, int rounds) {
  port.TakeFrames();
  std::vector<FrameTiming> frames;
  for (int round = 0; round < rounds; ++round) {
    effect(round);
    for (const FrameTiming& frame : port.TakeFrames()) frames.push_back(frame);
  }
  Pacing p;
  std::vector<double> lateness;
  for (const FrameTiming& frame : frames) {
    lateness.push_back(frame.lateness);
    p.mean += frame.lateness;
    p.max = std::max(p.max, frame.lateness);
    p.aimed += frame.aimed;
    p.wake += frame.began - frame.aimed;
    p.handover += frame.lateness - frame.began;
    if (frame.lateness < 0) ++p.early;
    if (frame.lateness > kLateMs) ++p.late_by_cause[CauseOf(frame)];
  }
  p.frames = static_cast<int>(frames.size());
  if (p.frames == 0) return p;
  p.mean /= p.frames;
  p.aimed /= p.frames;
  p.wake /= p.frames;
  p.handover /= p.frames;
  std::sort(lateness.begin(), lateness.end());
  p.earliest = *std::min_element(frames.begin(), frames.end(),
                                 [](const FrameTiming& a, const FrameTiming& b) { return a.lateness < b.lateness; });
  p.median = lateness[lateness.size() / 2];
  return p;
}

void Report(const char* name, const Pacing& p, const Pacing* baseline) {
  std::printf("  %-34s %3d frames  mean %6.3f ms", name, p.frames, p.mean);
  if (baseline) std::printf(" (%5.2fx baseline)", baseline->mean > 0 ? p.mean / baseline->mean : 0.0);
  std::printf("  median %6.3f ms  earliest %6.3f ms  max %6.3f ms  early %d\n", p.median, p.earliest.lateness, p.max,
              p.early);
  std::printf("  %-34s hand-over aimed %6.3f ms before the deadline, begins %6.3f ms after that, takes %6.3f ms\n", "",
              -p.aimed, p.wake, p.handover);
  const FrameTiming& first = p.earliest;
  std::printf("  %-34s the earliest: ready %6.3f ms, hand-over aimed at %6.3f ms, begun at %6.3f ms, taking %6.3f ms\n",
              "", first.ready, first.aimed, first.began, first.lateness - first.began);
  int late = 0;
  for (int count : p.late_by_cause) late += count;
  if (late > 0) {
    std::printf("  %-34s %d late by over %.0f ms:", "", late, kLateMs);
    for (int cause = 0; cause < kCauses; ++cause)
      if (p.late_by_cause[cause] > 0) std::printf(" %s %d;", kCauseNames[cause], p.late_by_cause[cause]);
    std::printf("\n");
  }
  if (baseline)
    std::printf("  %-34s goal: mean <= 0.25 ms, never early: %s\n", "",
                p.mean <= 0.25 && p.early == 0 ? "met" : "NOT met");
}

}  // namespace

int main() {
  PacingPort* pacing = nullptr;
  platform::SdlOptions options;
  options.present_observer = [&pacing](const platform::PresentTiming& timing) {
    if (pacing) pacing->Presented(timing);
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
  // A game has shown whole scenes before its first effect, so the host has timed hand-overs
  // of the whole window: show a few, untimed.
  const gfx::Bitmap first_scene = window;
  for (int scene = 0; scene < 10; ++scene) {
    window = scene % 2 ? picture : other;
    host::WaitMs(kFrameMs);
  }
  window = first_scene;
  host::WaitMs(kFrameMs);
  pacing = &port;

  const Pacing baseline = Measure(port, [&](int) {
    for (int frame = 0; frame < 16; ++frame) {
      gfx::FrameTimer timer(kFrameMs);
      window.set_pixel(frame, 0, 0xFFFFFF);
      window.MarkChanged(gfx::Rect{frame, 0, frame + 1, 1});
      timer.Wait();
    }
  }, 1);
  // Each round draws the other picture, so that every frame changes the whole of its area.
  const Pacing fade = Measure(
      port, [&](int round) { gfx::CrossFade(4, kFrameMs, round % 2 ? &other : &picture, &window.canvas()); }, kFadeRounds);
  const Pacing wipe = Measure(
      port, [&](int round) { gfx::LineWipe(gfx::kWipeRows, 8, kFrameMs, round % 2 ? &picture : &other, &window.canvas()); },
      kWipeRounds);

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
