// The demo's extras played through the executable with scripted input: the card game's
// points for the deal the virtual clock's seed gives, the music room's tracks and the BGM it
// gives back, the ending roll and the opening movie with its music, each left again, and the
// title afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "demo_play.h"
#include "support/scratch_dir.h"

namespace {

using namespace demo_play;

TEST(DemoExtras, CardGameMusicRoomRollAndMovie) {
  const ScratchDir scratch;
  ASSERT_TRUE(fs::exists(DemoGameDir() / "DATA" / "EXTRAS.TIP")) << "the demo_game target builds " << DemoGameDir();
  const std::string out = scratch.Subdir("demo-extras");
  const EngineRun run = PlayDemo("demo_extras", out, "60000", {"--trace-media"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, ExpectedTrace("demo_extras"));
}

}  // namespace
