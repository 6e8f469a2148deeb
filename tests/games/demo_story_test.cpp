// The bundled demo played through the executable with scripted input: the title menu by
// keyboard, skipping with Tab and Ctrl, a menu by mouse, clickable areas, a timed question that
// runs out, and the window pictures at given times (the page marker's blink, a talking mouth,
// a magnified area), and a game saved at the save point and loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "support/png_reader.h"
#include "demo_play.h"
#include "support/scratch_dir.h"

namespace {

using namespace demo_play;

// The pixels of a rectangle of a picture, row by row.
std::vector<uint32_t> Area(const gfx::Bitmap& picture, int x, int y, int w, int h) {
  std::vector<uint32_t> pixels;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) pixels.push_back(picture.pixel(px, py));
  return pixels;
}

// Plays a case with its pictures going to `out`; it must end normally with the expected trace.
void ExpectPlaysAsTraced(const std::string& name, const std::string& out, const std::string& max_ms) {
  const EngineRun run = PlayDemo(name, out, max_ms);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, ExpectedTrace(name));
}

TEST(DemoStory, PlaysThroughWithMenusAreasSkippingAndAnimations) {
  const ScratchDir scratch;
  ASSERT_TRUE(fs::exists(DemoGameDir() / "DATA" / "STORY.TIP")) << "the demo_game target builds " << DemoGameDir();
  const std::string out = scratch.Subdir("demo-story");
  ExpectPlaysAsTraced("demo_story", out, "80000");

  const gfx::Bitmap marker_a = ReadPng(out + "/marker_a.png"), marker_b = ReadPng(out + "/marker_b.png");
  ASSERT_EQ(marker_a.width(), 640);
  ASSERT_EQ(marker_b.width(), 640);
  // The marker after the page's last line is white in one picture and black in the other;
  // the rest of the window is the same.
  EXPECT_NE(Area(marker_a, 0, 376, 640, 16), Area(marker_b, 0, 376, 640, 16));
  EXPECT_EQ(Area(marker_a, 0, 0, 640, 370), Area(marker_b, 0, 0, 640, 370));

  // Kaito's mouth (28x20 at (306, 176)) moves while the page talks.
  std::set<std::vector<uint32_t>> mouths;
  for (const char* name : {"talk_a", "talk_b", "talk_c", "talk_d"}) {
    const gfx::Bitmap talk = ReadPng(out + "/" + name + ".png");
    ASSERT_EQ(talk.width(), 640) << name;
    mouths.insert(Area(talk, 306, 176, 28, 20));
  }
  EXPECT_GE(mouths.size(), 2u);

  // Pointed at, the cat (120x112 at (470, 180)) is shown half as large again at (430, 0).
  const gfx::Bitmap zoom = ReadPng(out + "/cat_zoom.png");
  ASSERT_EQ(zoom.width(), 640);
  EXPECT_EQ(zoom.pixel(430 + 90, 84), zoom.pixel(470 + 60, 180 + 56));
  EXPECT_EQ(zoom.pixel(430 + 30, 30), zoom.pixel(470 + 20, 180 + 20));
}

// A game saved at the story's save point and loaded again starts at the choice on an empty
// screen: the scene behind the choice must come back as it was before the save.
TEST(DemoStory, ALoadedGameShowsTheSceneBehindItsChoice) {
  const ScratchDir scratch;
  const std::string out = scratch.Subdir("demo-load");
  ExpectPlaysAsTraced("demo_load", out, "40000");

  const gfx::Bitmap before = ReadPng(out + "/choice.png"), loaded = ReadPng(out + "/loaded.png");
  ASSERT_EQ(before.width(), 640);
  ASSERT_EQ(loaded.width(), 640);
  EXPECT_EQ(Area(loaded, 0, 0, 640, 310), Area(before, 0, 0, 640, 310));
}

}  // namespace
