// The scene statements in the engine itself: a background with its plates, a keyed and
// shadowed part, a cross-fade, a shake and a clock wipe, seen in the window's snapshots at
// chosen virtual times.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "host/text_encoding.h"
#include "support/pictures.h"
#include "support/png_reader.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kGrey = 0x808080, kKey = 0xFF00FF, kShadow = 0x00FF00, kPart = 0x0000C0;
constexpr uint32_t kPlate = 0x402000, kRed = 0x0000FF;

gfx::Bitmap Filled(int width, int height, uint32_t colour) {
  gfx::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.set_pixel(x, y, colour);
  return picture;
}

// An 8x8 part: its top-left pixel is the key, the lower half is the shadow colour.
gfx::Bitmap Part() {
  gfx::Bitmap part = Filled(8, 8, kPart);
  for (int y = 4; y < 8; ++y)
    for (int x = 0; x < 8; ++x) part.set_pixel(x, y, kShadow);
  part.set_pixel(0, 0, kKey);
  return part;
}

// A plate with a one-pixel border of its key colour.
gfx::Bitmap Plate() {
  gfx::Bitmap plate = Filled(176, 52, kKey);
  for (int y = 1; y < 51; ++y)
    for (int x = 1; x < 175; ++x) plate.set_pixel(x, y, kPlate);
  return plate;
}

void WriteGame(const fs::path& game) {
  fs::copy(fs::path(TIP_TEST_SOURCE_DIR) / "games" / "scene_effects" / "DATA", game / "DATA", fs::copy_options::recursive);
  fs::create_directories(game / "GRPH");
  ASSERT_TRUE(gfx::WriteBmp(Filled(640, 480, kGrey), (game / "GRPH" / "BG014.BMP").string()));
  ASSERT_TRUE(gfx::WriteBmp(Part(), (game / "GRPH" / "PART.BMP").string()));
  ASSERT_TRUE(gfx::WriteBmp(Plate(), (game / "DATA" / "DAYTIME2.BMP").string()));
  ASSERT_TRUE(gfx::WriteBmp(Plate(), (game / "DATA" / "DAYTIME3.BMP").string()));
  std::string places;
  for (int row = 1; row <= 69; ++row) places += "Place" + std::to_string(row) + "\r\n";
  WriteTextFile((game / "DATA" / "PLACES.TXT").string(), places);
}

uint32_t HalfWay(uint32_t from, uint32_t to) {
  uint32_t mixed = 0;
  for (int shift : {0, 8, 16}) {
    const int n = static_cast<int>(to >> shift & 0xFF), o = static_cast<int>(from >> shift & 0xFF);
    mixed |= static_cast<uint32_t>(n - ((n - o) >> 1)) << shift;
  }
  return mixed;
}

TEST(SceneEffectsGame, FramesAtTheirTimes) {
  const ScratchDir scratch;
  const fs::path game = scratch.Subdir("game-scene_effects");
  WriteGame(game);
  const std::string shots = scratch.Subdir("shots-scene_effects");
  const EngineRun run = RunEngine({"Debug", "--headless", "--trace", "--input",
                                   TIP_TEST_SOURCE_DIR "/games/scene_effects/input.txt", "--snapshot-dir", shots,
                                   game.string()});
  ASSERT_EQ(run.status, 0) << run.output << run.errors;
  auto shot = [&](const char* name) {
    gfx::Bitmap s = ReadPng(shots + "/" + name);
    EXPECT_EQ(s.width(), 640) << name;
    return s;
  };
  const gfx::Bitmap start = shot("start.png"), half = shot("fade_half.png"), done = shot("fade_done.png");
  const gfx::Bitmap shifted = shot("shifted.png"), back = shot("back.png");
  const gfx::Bitmap clock_first = shot("clock_first.png"), clock_done = shot("clock_done.png");
  if (::testing::Test::HasFailure()) return;

  EXPECT_EQ(half.pixel(320, 300), HalfWay(start.pixel(320, 300), kGrey));
  EXPECT_EQ(done.pixel(320, 300), kGrey);
  // The part: keyed at its top-left pixel, its lower half blackens the background.
  EXPECT_EQ(done.pixel(100, 100), kGrey);
  EXPECT_EQ(done.pixel(101, 100), kPart);
  EXPECT_EQ(done.pixel(101, 105), 0u);
  // The date plate keyed on its border at (15, 15), the place plate at (452, 13).
  EXPECT_EQ(done.pixel(15, 15), kGrey);
  EXPECT_EQ(done.pixel(16, 60), kPlate);
  EXPECT_EQ(done.pixel(452 + 174, 13 + 50), kPlate);
  // Shifted right by ten with a black strip on the left, then back in place.
  EXPECT_EQ(shifted.pixel(5, 300), 0u);
  EXPECT_EQ(shifted.pixel(111, 105), 0u);
  EXPECT_EQ(shifted.pixel(111, 101), kPart);
  EXPECT_TRUE(gfx_test::SamePixels(back, done));
  // The first clock frame shows the red scene just right of the top axis only.
  EXPECT_EQ(clock_first.pixel(330, 5), kRed);
  EXPECT_EQ(clock_first.pixel(310, 5), kGrey);
  EXPECT_EQ(clock_first.pixel(330, 300), kGrey);
  EXPECT_EQ(clock_done.pixel(0, 0), kRed);
  EXPECT_EQ(clock_done.pixel(639, 479), kRed);
  EXPECT_EQ(clock_done.pixel(320, 240), kRed);
}

}  // namespace
