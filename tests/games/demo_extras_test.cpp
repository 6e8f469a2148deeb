// The demo's extras played through the executable with scripted input: the card game's
// points for the deal the virtual clock's seed gives, the music room's tracks and the BGM it
// gives back, the ending roll and the opening movie with its music, each left again, and the
// title afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(DemoExtras, CardGameMusicRoomRollAndMovie) {
  const ScratchDir scratch;
  const fs::path source = fs::path(TIP_TEST_SOURCE_DIR) / "games" / "demo_extras";
  const fs::path demo = fs::path(TIP_TEST_BINARY_DIR) / ".." / "demo-game";
  ASSERT_TRUE(fs::exists(demo / "DATA" / "EXTRAS.TIP")) << "the demo_game target builds " << demo;
  const std::string out = scratch.Subdir("demo-extras");
  const EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--trace-media", "--input", (source / "input.txt").string(),
                                   "--snapshot-dir", out, "--save-dir", out, "--max-ms", "60000", demo.string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, ReadTextFile((source / "trace.txt").string()));
}

}  // namespace
