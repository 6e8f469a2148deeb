// The expression reader on a typical expression: variables, an array element, a function call,
// arithmetic, comparisons and a logical operator. Reports the time per evaluation.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/scene_run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace {

// One headless port serves every benchmark here, and each run sets it as the host's port before
// the engine starts.
platform::HeadlessPort headless_port({});

void Load(tip::ScriptBuffer& buffer, std::string_view text) {
  std::vector<uint8_t> bytes;
  tip::MakeScriptBytes("BENCH", text, bytes);
  tip::ReplaceScript(buffer, std::move(bytes));
  // The reader starts at the first byte of the new script, so the line loaded is the one read
  // next.
  tip::state.reader.pos = buffer.begin();
}

void EvaluateLine(benchmark::State& state, std::string_view line) {
  host::SetPort(&headless_port);
  host::state.Reset();
  engine::Startup({});
  // These resident variables give the benchmark lines the names they use.
  tip::LoadResidentText("int score, 12\nint level, 3\nint flags, 0, 0, 1, 16\nint limit, 40\n");
  tip::state.TipPhase = tip::kSceneRun;
  tip::state.InSceneScript = true;
  Load(tip::state.SceneScript, line);
  // The logical line is read once here; each pass below reads from it again before evaluating.
  tip::ReadLogicalLine();
  int32_t sum = 0;
  for (auto _ : state) {
    tip::ReadFromLine();
    sum += tip::EvaluateExpression();
  }
  // Summing the results keeps each evaluation from being optimized away.
  benchmark::DoNotOptimize(sum);
  // A script error is checked only after the timed loop, so the timing of a failing expression is
  // still reported, but marked as an error.
  if (tip::state.TipError) state.SkipWithError("the expression raised a script error");
  engine::Shutdown();
}

void BM_TypicalExpression(benchmark::State& state) {
  EvaluateLine(state, "score * 3 + (level - 1) * 10 >= limit && flags[level + 2] == 0");
}
BENCHMARK(BM_TypicalExpression);

void BM_Assignment(benchmark::State& state) { EvaluateLine(state, "score = score + 1"); }
BENCHMARK(BM_Assignment);

void BM_Constant(benchmark::State& state) { EvaluateLine(state, "1234"); }
BENCHMARK(BM_Constant);

}  // namespace

BENCHMARK_MAIN();
