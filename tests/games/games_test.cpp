// End-to-end games: each directory here with an expected.txt is a game. It is copied to a
// scratch directory and run with `tipengine Debug --headless --trace`; standard output must equal
// expected.txt line by line, and the exit status the number in status.txt (0 when absent).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> GameNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(TIP_TEST_SOURCE_DIR "/games"))
    if (entry.is_directory() && fs::exists(entry.path() / "expected.txt")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class GameTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GameTest, TracesAsExpected) {
  const ScratchDir scratch;
  const fs::path source = fs::path(TIP_TEST_SOURCE_DIR) / "games" / GetParam();
  const std::string game = scratch.Subdir("game-" + GetParam());
  fs::copy(source / "DATA", fs::path(game) / "DATA", fs::copy_options::recursive);
  const EngineRun run = RunEngine({"Debug", "--headless", "--trace", game});
  EXPECT_EQ(Lines(run.output), Lines(ReadTextFile((source / "expected.txt").string())));
  const std::string status = ReadTextFile((source / "status.txt").string());
  EXPECT_EQ(run.status, status.empty() ? 0 : std::stoi(status)) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Games, GameTest, ::testing::ValuesIn(GameNames()),
                         [](const ::testing::TestParamInfo<std::string>& param_info) { return param_info.param; });

}  // namespace
