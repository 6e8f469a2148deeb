// A tight loop of `let`, `if` and `goto` statements run as a scene on the headless host;
// reports statements per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "host/port.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/errors.h"
#include "tip/run.h"
#include "tip/scene_run.h"
#include "tip/state.h"

namespace {

platform::HeadlessPort headless_port({});

// Each pass of the loop executes three statements.
std::string LoopScript(int passes, int filler_lines) {
  std::string script = "int i\nint total\n#main\nlet i = 0\ngoto loop\n";
  for (int n = 0; n < filler_lines; ++n) script += "rem a line the label search passes over\n";
  script += "#loop\nlet i = i + 1\nif i >= " + std::to_string(passes) + " goto done\ngoto loop\n#done\nend\n";
  return script;
}

void RunLoop(benchmark::State& state, int filler_lines) {
  constexpr int kPasses = 100000;
  host::SetPort(&headless_port);
  int64_t statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    host::state.Reset();
    engine::Startup({});
    state.ResumeTiming();
    tip::LoadResidentText(LoopScript(kPasses, filler_lines));
    tip::RunScene("", "main");
    if (tip::state.TipError) state.SkipWithError("the loop raised a script error");
    statements += 3 * int64_t{kPasses} + 2;
    state.PauseTiming();
    engine::Shutdown();
    state.ResumeTiming();
  }
  state.counters["statements/s"] = benchmark::Counter(static_cast<double>(statements), benchmark::Counter::kIsRate);
}

void BM_LetIfGotoLoop(benchmark::State& state) { RunLoop(state, 0); }
BENCHMARK(BM_LetIfGotoLoop)->Unit(benchmark::kMillisecond);

// The same loop below 1000 lines of script: every jump searches its label from the top.
void BM_LetIfGotoLoopInALongScript(benchmark::State& state) { RunLoop(state, 1000); }
BENCHMARK(BM_LetIfGotoLoopInALongScript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
