// What waiting costs with the real host: a 5 s WaitMs, a 5 s step-timer wait and 5 s of
// waiting for input (idle pumps without a deadline, as a page waiting for a click), each run once,
// reported as CPU seconds used by the whole process (every thread) and as a share of one core.
// Run under an X server (xvfb-run -a build/bench/bench_idle_wait): SDL's dummy video driver
// polls every millisecond whatever the engine does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "gfx/bitmap.h"
#include "host/timing.h"
#include "host/window.h"
#include "real_host.h"

namespace {

constexpr int kWaitMs = 5000;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs one wait and records its cost as counters.
template <typename Wait>
void MeasureWait(benchmark::State& state, Wait wait) {
  for (auto _ : state) {
    double cpu_before = ProcessCpuSeconds();
    auto wall_before = std::chrono::steady_clock::now();
    wait();
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
    double cpu = ProcessCpuSeconds() - cpu_before;
    state.SetIterationTime(wall.count());
    state.counters["cpu_seconds"] = cpu;
    state.counters["core_percent"] = 100.0 * cpu / wall.count();
  }
}

void BM_WaitMs(benchmark::State& state) {
  MeasureWait(state, [] { host::WaitMs(kWaitMs); });
}

void BM_StepTimerWait(benchmark::State& state) {
  MeasureWait(state, [] { host::WaitStepTimer(host::StartStepTimer(kWaitMs)); });
}

void BM_InputWait(benchmark::State& state) {
  MeasureWait(state, [] {
    uint32_t start = host::NowMs();
    while (host::NowMs() - start < kWaitMs) host::IdlePump();
  });
}

BENCHMARK(BM_WaitMs)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_StepTimerWait)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_InputWait)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RealHost real_host("bench_idle_wait");
  if (!real_host.open()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
