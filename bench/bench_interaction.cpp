// The player-facing waits and the animation tick.
// - With the real host: what a message page costs while it waits 5 s for a click, reported as
//   CPU seconds of the whole process and as a share of one core (goal: under 1 %): a plain page,
//   a page with the blinking marker, and a page over 16 running animations. Run under an X
//   server (xvfb-run -a build/bench/bench_interaction): SDL's dummy video driver polls every
//   millisecond whatever the engine does. Without a display these are left out.
// - One AnimationTick with 16 running animations, when every one draws a frame and when none is
//   due.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "forwarding_port.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "gfx/fills.h"
#include "gfx/startup.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "host/window.h"
#include "media/resources.h"
#include "platform/sdl/sdl_port.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/stub_port.h"
#include "tip/errors.h"
#include "tip/run.h"

namespace {

constexpr uint32_t kWaitMs = 5000;

// Forwards to the real host and ends the run (as closing the window does) once the clock
// passes a deadline, so that a page waiting for a click returns after a measured time.
class DeadlinePort : public bench::ForwardingPort {
 public:
  using ForwardingPort::ForwardingPort;
  void EndAt(uint32_t deadline) { deadline_ = deadline; }

  void DispatchEvents() override {
    ForwardingPort::DispatchEvents();
    if (static_cast<int32_t>(NowMs() - deadline_) >= 0) host::state.QuitRequested = true;
  }
  void Idle(uint32_t wake_at) override {
    if (static_cast<int32_t>(wake_at - deadline_) > 0) wake_at = deadline_;
    ForwardingPort::Idle(wake_at);
  }
  host::BoxAnswer MessageBox(host::BoxKind, std::string_view text, std::string_view) override {
    std::fprintf(stderr, "bench_interaction: unexpected box: %s\n", host::SjisToUtf8(text).c_str());
    return host::BoxAnswer::Ok;
  }
  void Beep() override {}
  void CloseWindow() override {}

 private:
  uint32_t deadline_ = 0;
};

// A clock that only moves when told: the tick benchmark decides when frames are due.
class StillPort : public test_support::StubPort {
 public:
  void DesktopSize(int& width, int& height) override { width = 640, height = 480; }
};

// A game directory with a strip of four 32x32 frames and the scenes the benchmarks run.
std::string MakeGame() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tipengine-bench-interaction";
  std::filesystem::create_directories(dir / "DATA");
  std::filesystem::create_directories(dir / "GRPH");
  gfx::Bitmap strip(128, 32, gfx::PixelFormat::Rgb24);
  for (int f = 0; f < 4; ++f) gfx::FillArea(&strip.canvas(), 0x203040u * static_cast<uint32_t>(f + 1), f * 32, 0, 32, 32);
  gfx::WriteBmp(strip, (dir / "GRPH" / "STRIP.BMP").string());
  std::string script =
      "#plain\ncg_frame , , , , 0, 0, 40, 400\n一ページの文章です。\nwrite 0\nend\n"
      "#marker\ncg_frame , , , , 0, 0, 40, 400\n一ページの文章です。\nwrite 1\nend\n"
      "#animated\ncg_frame , , , , 0, 0, 40, 400\n";
  for (int i = 0; i < 16; ++i)
    script += "cg_anime 0, STRIP, " + std::to_string(40 * i) + ", 40, 32, 32, -1, 0,0,100, 32,0,100, 64,0,100, 96,0,100\n";
  script += "draw\n一ページの文章です。\nwrite 0\nend\n";
  std::ofstream(dir / "DATA" / "MAIN.TIP", std::ios::binary) << host::Utf8ToSjis(script);
  return dir.string() + "/";
}

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

DeadlinePort* real_port = nullptr;

// Runs the scene at `label`, whose page waits for a click that never comes, for 5 s.
void MeasurePage(benchmark::State& state, const char* label) {
  for (auto _ : state) {
    host::state.QuitRequested = false;
    tip::ClearError();
    double cpu_before = ProcessCpuSeconds();
    auto wall_before = std::chrono::steady_clock::now();
    real_port->EndAt(host::NowMs() + kWaitMs);
    tip::RunScene("", label);
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
    double cpu = ProcessCpuSeconds() - cpu_before;
    state.SetIterationTime(wall.count());
    state.counters["cpu_seconds"] = cpu;
    state.counters["core_percent"] = 100.0 * cpu / wall.count();
  }
}

void BM_PageWaitsForAClick(benchmark::State& state) { MeasurePage(state, "plain"); }
void BM_PageWithBlinkingMarker(benchmark::State& state) { MeasurePage(state, "marker"); }
void BM_PageOverSixteenAnimations(benchmark::State& state) { MeasurePage(state, "animated"); }

// 16 animations of 32x32 frames that change every 100 ms.
void StartSixteenAnimations() {
  for (int i = 0; i < scene::kAnimationSlots; ++i) {
    const int slot = scene::PrepareSlot("STRIP", 40 * i, 40);
    scene::AnimationSlot& s = scene::state.animation.slots[slot];
    s.mode = 0;
    s.x = 40 * i;
    s.y = 40;
    s.w = s.h = 32;
    s.frame_count = 4;
    for (int f = 0; f < 4; ++f) {
      s.frame_x[f] = 32 * f;
      s.frame_time[f] = 100;
    }
    s.state = scene::kSlotPrepared;
  }
  scene::state.animation.AnimationsPrepared = true;
  scene::StartPreparedAnimations();
}

void BM_AnimationTick(benchmark::State& state, uint32_t step_ms) {
  StillPort port;
  host::SetPort(&port);
  StartSixteenAnimations();
  for (auto _ : state) {
    port.now += step_ms;
    scene::AnimationTick();
  }
  scene::RemoveAnimation(-1, -1);
  host::SetPort(real_port);
}

void BM_AnimationTickAllDue(benchmark::State& state) { BM_AnimationTick(state, 100); }
void BM_AnimationTickNoneDue(benchmark::State& state) { BM_AnimationTick(state, 1); }

BENCHMARK(BM_AnimationTickAllDue);
BENCHMARK(BM_AnimationTickNoneDue);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string error;
  if (!gfx::Startup(error)) {
    std::fprintf(stderr, "bench_interaction: %s\n", error.c_str());
    return 1;
  }
  host::state.Reset();
  host::ResetStepTimers();
  StillPort start_port;  // the engine asks the host for its display at start-up
  host::SetPort(&start_port);
  gfx::Bitmap window(host::kWindowWidth, host::kWindowHeight);
  engine::Startup({MakeGame(), &window});
  host::SetPort(nullptr);

  std::unique_ptr<host::Port> sdl = platform::CreateSdlPort(platform::SdlOptions{});
  std::unique_ptr<DeadlinePort> port;
  if (sdl) {
    port = std::make_unique<DeadlinePort>(std::move(sdl));
    real_port = port.get();
    host::SetPort(real_port);
    real_port->EndAt(host::NowMs() + 500);
    host::WaitMs(500);  // the window is mapped and painted before anything is measured
    host::state.QuitRequested = false;
    for (auto* bench : {benchmark::RegisterBenchmark("BM_PageWaitsForAClick", BM_PageWaitsForAClick),
                        benchmark::RegisterBenchmark("BM_PageWithBlinkingMarker", BM_PageWithBlinkingMarker),
                        benchmark::RegisterBenchmark("BM_PageOverSixteenAnimations", BM_PageOverSixteenAnimations)})
      bench->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
  } else {
    std::fputs("bench_interaction: no display, the page waits are left out (run under xvfb-run)\n", stderr);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  host::SetPort(&start_port);
  engine::Shutdown();
  host::SetPort(nullptr);
  gfx::Shutdown();
  return 0;
}
