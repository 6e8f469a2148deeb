// Drawing the map: cells at origins on and off cell boundaries, the layer rules, the follow and
// clamp of the view, and the animation table's timing.
#include "maps/character_motion.h"
#include "maps/chip_characters.h"
#include "maps/map_drawing.h"
#include "maps/map_file.h"
#include "maps/map_screen.h"
#include "maps/state.h"
#include "scene/state.h"
#include "support/map_fixture.h"

namespace mapstest {
namespace {

using maps::kFlagBackdrop;
using maps::kFlagFront;
using maps::kFlagPassable;
using maps::kMaskedSheetBit;

class MapDrawingTest : public MapTest {
 protected:
  // A 20 x 15 map whose cell (x, y) holds base chip (x + y) mod 8.
  void LoadNumbered() {
    image_.width = 20;
    image_.height = 15;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 20; ++x) image_.at(x, y) = kFlagPassable | static_cast<uint32_t>((x + y) % 8);
    Load();
  }
  void Load() {
    WriteMap("TEST", image_);
    maps::state.map_state.MapName.clear();
    ASSERT_TRUE(maps::LoadMap("TEST"));
  }
  uint32_t Screen(int x, int y) const { return scene::state.SceneBase->pixel(x, y); }
  void Draw(int x, int y) { maps::DrawMap(x, y, *scene::state.SceneBase); }

  MapImage image_;
};

TEST_F(MapDrawingTest, CellsLieAtTheOriginOnAndOffCellBoundaries) {
  LoadNumbered();
  FillScene(0x777777, 0);
  Draw(80, 40);  // cell (2, 1) at the view's top-left
  EXPECT_EQ(Screen(20, 20), ChipColour(3));
  EXPECT_EQ(Screen(619, 459), ChipColour((16 + 11) % 8));
  EXPECT_EQ(Screen(19, 20), 0x777777u);  // the frame around the view stays
  EXPECT_EQ(Screen(620, 459), 0x777777u);
  EXPECT_EQ(maps::state.map_state.MapScrollX, 2);
  EXPECT_EQ(maps::state.map_state.MapScrollY, 1);

  Draw(30, 40);  // 30 pixels into cell 0: cell 1 begins at screen x 20 + 40 - 30
  EXPECT_EQ(Screen(20, 20), ChipColour(1));
  EXPECT_EQ(Screen(29, 20), ChipColour(1));
  EXPECT_EQ(Screen(30, 20), ChipColour(2));
  EXPECT_EQ(Screen(619, 20), ChipColour((15 + 1) % 8));  // the 16th column, cut by the view
  EXPECT_EQ(maps::state.map_state.MapScrollX, 2);  // kept: the origin is not on a boundary
  EXPECT_EQ(maps::state.map_state.MapViewX, 30);
}

TEST_F(MapDrawingTest, TheViewIsClampedToTheMapAndSmallMapsDrawBlackAround) {
  LoadNumbered();
  Draw(5000, -300);
  EXPECT_EQ(maps::state.map_state.MapViewX, 20 * 40 - 600);
  EXPECT_EQ(maps::state.map_state.MapViewY, 0);

  image_ = MapImage{};
  image_.width = 3;
  image_.height = 2;
  image_.at(2, 1) = kFlagPassable | 5;
  Load();
  FillScene(0x777777, 0);
  Draw(40, 40);
  EXPECT_EQ(maps::state.map_state.MapViewX, 0);
  EXPECT_EQ(Screen(20 + 80, 20 + 40), ChipColour(5));
  EXPECT_EQ(Screen(20 + 120, 20), 0u);  // beyond the map
  EXPECT_EQ(Screen(20, 20 + 80), 0u);
}

TEST_F(MapDrawingTest, BackdropMaskedAndBaseChipsFollowTheCellFlags) {
  const gfx::Bitmap sky = gfx_test::Painted(
      2000, 2000, [](int x, int y) { return static_cast<uint32_t>(x) << 8 | static_cast<uint32_t>(y % 256); });
  WritePicture("DATA/SKY.BMP", sky);
  image_.backdrop = "SKY";
  image_.backdrop_offset_x = 100;
  image_.num_x = 1;
  image_.den_x = 2;
  image_.at(0, 0) = kFlagBackdrop | 3;                    // base chip: the backdrop alone
  image_.at(1, 0) = kFlagBackdrop | kMaskedSheetBit | 1;  // masked piece over the backdrop
  image_.at(2, 0) = kMaskedSheetBit | 1;                  // masked piece copied whole
  Load();
  Draw(0, 0);
  // Backdrop shift x = 0 * 1 / 2 + 100 - 20: screen x 20 shows backdrop x 100.
  EXPECT_EQ(Screen(20, 25), 100u << 8 | 5);
  EXPECT_EQ(Screen(60 + 30, 25), 170u << 8 | 5);  // the piece's transparent half
  EXPECT_EQ(Screen(60 + 5, 25), MaskedColour(1));  // its opaque half
  EXPECT_EQ(Screen(100 + 30, 25), MaskedColour(1));
}

TEST_F(MapDrawingTest, MaskedChipsInTheFeetRowAndFlagFourCellsCoverCharacters) {
  image_.at(2, 2) = kFlagPassable | kMaskedSheetBit | 2;  // the row of the feet
  image_.at(3, 1) = kFlagPassable | kMaskedSheetBit | 2;  // a row higher, without flag 4
  image_.at(4, 1) = kFlagPassable | kFlagFront | kMaskedSheetBit | 2;
  Load();
  ASSERT_EQ(RunLines("chr_parts CHR, 1, , 0, 0, 2, 2, 1\n"
                     "chr_parts CHR, 2, , 0, 0, 3, 2, 1\n"
                     "chr_parts CHR, 3, , 0, 0, 4, 2, 1"),
            0);
  maps::StartPass();
  Draw(0, 0);
  const uint32_t body = FrameColour(0);
  // The body block spans map x + 10 .. x + 30 and map y 68 .. 116; the view starts at (20, 20).
  EXPECT_EQ(Screen(20 + 80 + 15, 20 + 100), MaskedColour(2));  // feet row: the opaque half covers
  EXPECT_EQ(Screen(20 + 80 + 25, 20 + 100), body);             // the transparent half shows it
  EXPECT_EQ(Screen(20 + 120 + 15, 20 + 72), body);             // higher row, no flag 4: behind
  EXPECT_EQ(Screen(20 + 160 + 15, 20 + 72), MaskedColour(2));  // with flag 4: in front
  EXPECT_EQ(Screen(20 + 160 + 25, 20 + 72), body);
}

TEST_F(MapDrawingTest, FrontCellsCoverACharacterBetweenCellsWithTheViewOffTheGrid) {
  image_.width = 20;
  image_.height = 15;
  image_.at(2, 2) = kFlagPassable | kMaskedSheetBit | 2;
  image_.at(3, 2) = kFlagPassable | kMaskedSheetBit | 2;
  image_.at(3, 1) = kFlagPassable | kFlagFront | kMaskedSheetBit | 1;
  Load();
  ASSERT_EQ(RunLines("chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_parts CHR, 2, , 0, 0, 3, 1, 1"), 0);
  maps::StartPass();
  maps::FindCharacter(1)->PixelX = 100;  // half-way from cell 2 to cell 3
  Draw(30, 20);
  // Map (x, y) lies at screen (x - 10, y); the first body spans map x 110 .. 130, y 68 .. 116,
  // the second x 130 .. 150, y 28 .. 76.
  const uint32_t body = FrameColour(0);
  EXPECT_EQ(Screen(115 - 10, 100), body);             // cell 2's transparent half
  EXPECT_EQ(Screen(125 - 10, 100), MaskedColour(2));  // cell 3's opaque half, in the feet row
  EXPECT_EQ(Screen(125 - 10, 70), MaskedColour(1));   // flag 4 over the lower body's top
  EXPECT_EQ(Screen(135 - 10, 70), MaskedColour(1));   // and over the upper body
  EXPECT_EQ(Screen(145 - 10, 70), body);              // its transparent half shows it
  EXPECT_EQ(Screen(105 - 10, 60), ChipColour(0));     // untouched cells keep their chip
}

TEST_F(MapDrawingTest, TheViewKeepsTheFollowedCharacterTwoCellsInside) {
  LoadNumbered();
  ASSERT_EQ(RunLines("chr_parts CHR, 0, , 0, 0, 14, 1, 1"), 0);
  maps::StartPass();
  Draw(0, 0);
  EXPECT_EQ(maps::state.map_state.MapViewX, 14 * 40 - 480);
  EXPECT_EQ(maps::state.map_state.MapViewY, 0);  // y = 40 - 80 clamps at the top
}

TEST_F(MapDrawingTest, AnimationEntriesStepHoldAndCarryTheOvershoot) {
  image_.anim_count = 2;
  image_.anim_table.assign(32, 0);
  image_.anim_table[0] = 300u << 16 | 1;  // alternating chips 1 and 2 every 300 ms
  image_.anim_table[1] = 300u << 16 | 2;
  image_.anim_table[16] = 300u << 16 | 4;  // chip 4, then chip 5 for good
  image_.anim_table[17] = 9999u << 16 | 5;
  image_.at(0, 0) = maps::kAnimatedBit | kFlagPassable | 0;
  image_.at(1, 0) = maps::kAnimatedBit | kFlagPassable | 1;
  image_.at(2, 0) = maps::kAnimatedBit | kFlagPassable | 7;  // past the table: nothing
  Load();
  auto frame = [](int entry) { return maps::state.map_state.AnimState[entry] & 0xF; };
  const int changes[] = {0, 0, 2, 0, 0, 1, 0, 0, 1};
  const uint32_t first[] = {0, 0, 1, 1, 1, 0, 0, 0, 1};
  for (int tick = 0; tick < 9; ++tick) {
    EXPECT_EQ(maps::AnimationTick(100), changes[tick]) << tick;
    EXPECT_EQ(frame(0), first[tick]) << tick;
    EXPECT_EQ(frame(1), tick < 2 ? 0u : 1u) << tick;
  }
  EXPECT_EQ(maps::ResolveAnimated(maps::state.map_state.Cell(1, 0)), (kFlagPassable | maps::kAnimatedBit | 5));
  EXPECT_EQ(maps::ResolveAnimated(maps::state.map_state.Cell(2, 0)), 0u);
  EXPECT_EQ(maps::AnimationTick(350), 1);  // 50 ms past the end of frame 1: frame 0 for 250 ms
  EXPECT_EQ(maps::state.map_state.AnimState[0] >> 16, 250u);
}

}  // namespace
}  // namespace mapstest
