// What playing a video in real time costs with the real host: a 320x240 MS Video 1 video at 15
// frames a second, stretched over the whole window and presented as the game's waits present
// it, for 5 s, reported as CPU seconds used by the whole process (every thread, the decoding
// one included) and as a share of one core (goal: at most 10 %).
// Run under an X server (xvfb-run -a build/bench/bench_idle_video): SDL's dummy video driver
// polls every millisecond whatever the engine does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "host/timing.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "host/window.h"
#include "media/state.h"
#include "media/video_player.h"
#include "real_host.h"
#include "video_sample.h"

namespace {

constexpr int kPlayMs = 5000;
const std::string kSample = "/tmp/tipengine_bench_idle_video.avi";

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_PlayVideoWholeWindow(benchmark::State& state) {
  for (auto _ : state) {
    std::string error;
    if (!media::OpenVideo(kSample, 0, 0, host::kWindowWidth, host::kWindowHeight, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    media::state.video.VideoLoop = true;
    double cpu_before = ProcessCpuSeconds();
    auto wall_before = std::chrono::steady_clock::now();
    uint64_t changes_before = host::state.video_panel.changes;
    uint32_t start = host::NowMs();
    while (host::NowMs() - start < kPlayMs && media::VideoPlaying()) host::IdlePump();
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
    double cpu = ProcessCpuSeconds() - cpu_before;
    uint64_t changes_after = host::state.video_panel.changes;
    media::CloseVideo();
    state.SetIterationTime(wall.count());
    state.counters["cpu_seconds"] = cpu;
    state.counters["core_percent"] = 100.0 * cpu / wall.count();
    state.counters["frames_shown"] = static_cast<double>(changes_after - changes_before);
  }
}

BENCHMARK(BM_PlayVideoWholeWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string error;
  if (!bench::WriteSampleVideo(kSample, "msvideo1", 45, error)) {
    std::fprintf(stderr, "bench_idle_video: %s\n", error.c_str());
    return 1;
  }
  RealHost real_host("bench_idle_video");
  if (!real_host.open()) return 1;
  media::VideoStartup();
  host::video_panel_hooks = {media::RefreshVideo, media::NextVideoFrameDue};
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  media::VideoShutdown();
  return 0;
}
