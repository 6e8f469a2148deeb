#pragma once
// The bundled demo played through the executable: the input script and the expected trace are
// kept in tests/games/<name>/, pictures and saves go to the folder the test gives.
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_engine.h"

namespace demo_play {

namespace fs = std::filesystem;

// Where the demo_game target builds the game.
inline fs::path DemoGameDir() { return fs::path(TIP_TEST_BINARY_DIR) / ".." / "demo-game"; }

inline fs::path CaseDir(const std::string& name) { return fs::path(TIP_TEST_SOURCE_DIR) / "games" / name; }

inline std::string ExpectedTrace(const std::string& name) { return ReadTextFile((CaseDir(name) / "trace.txt").string()); }

// Runs the demo headless with tracing, the case's input and `more_flags`, until the virtual
// clock reaches `max_ms`.
inline EngineRun PlayDemo(const std::string& name, const std::string& out, const std::string& max_ms,
                          const std::vector<std::string>& more_flags = {}) {
  std::vector<std::string> args = {"Debug", "--headless", "--trace"};
  args.insert(args.end(), more_flags.begin(), more_flags.end());
  args.insert(args.end(), {"--input", (CaseDir(name) / "input.txt").string(), "--snapshot-dir", out, "--save-dir", out,
                           "--max-ms", max_ms, DemoGameDir().string()});
  return RunEngine(args);
}

}  // namespace demo_play
