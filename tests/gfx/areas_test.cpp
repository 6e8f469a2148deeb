#include "gfx/areas.h"

#include "gfx/bitmap.h"
#include "gfx/fills.h"
#include "gfx/state.h"
#include "support/headless_fixture.h"

namespace {

constexpr uint32_t kNormal = 0x102030, kHigh = 0xA0B0C0, kBlank = 0x000000;

class AreasTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    gfx::ResetAreas();
    gfx::FillBitmap(&normal_, kNormal);
    gfx::FillBitmap(&high_, kHigh);
    gfx::FillBitmap(&target_, kBlank);
  }
  // An area 10 wide and 10 high at (x, 0) of the target.
  gfx::SelectableArea Area(int x, int code, bool usable = true) {
    gfx::SelectableArea a;
    a.normal_source = usable ? &normal_ : nullptr;
    a.highlight_source = &high_;
    a.target = &target_;
    a.x = x;
    a.width = a.height = 10;
    a.code = code;
    return a;
  }
  uint32_t At(int x) const { return target_.pixel(x + 1, 1); }

  gfx::Bitmap normal_{40, 10, gfx::PixelFormat::Rgb24}, high_{40, 10, gfx::PixelFormat::Rgb24};
  gfx::Bitmap target_{60, 20, gfx::PixelFormat::Rgb24};
};

TEST_F(AreasTest, BeginHighlightsTheClampedUsableEntry) {
  gfx::SelectableArea empty[1] = {};
  EXPECT_FALSE(gfx::BeginAreas(empty, 1));
  EXPECT_FALSE(gfx::BeginAreas(nullptr, 1));

  gfx::SelectableArea areas[] = {Area(0, 1, false), Area(10, 2), Area(20, 3), Area(30, 4, false), {}};
  struct Case {
    int position;
    int32_t code;
  };
  for (Case c : {Case{0, 2}, Case{1, 2}, Case{3, 3}, Case{4, 3}, Case{9, 3}}) {
    ASSERT_TRUE(gfx::BeginAreas(areas, c.position));
    EXPECT_EQ(gfx::state.CurrentArea->code, c.code) << c.position;
  }
  EXPECT_EQ(At(20), kHigh);
  EXPECT_EQ(At(10), kNormal);  // drawn normal when the highlight left it
}

TEST_F(AreasTest, KeyboardMovesWrapAndSkipUnusableEntries) {
  gfx::SelectableArea areas[] = {Area(0, 1), Area(10, 2, false), Area(20, 3), {}};
  ASSERT_TRUE(gfx::BeginAreas(areas, 1));
  EXPECT_EQ(gfx::MoveHighlight(2), 3);
  EXPECT_EQ(gfx::MoveHighlight(2), 1);  // wraps to the first
  EXPECT_EQ(gfx::MoveHighlight(8), 3);  // wraps to the last
  EXPECT_EQ(gfx::MoveHighlight(4), 1);
  EXPECT_EQ(gfx::MoveHighlight(6), 3);
  EXPECT_EQ(gfx::MoveHighlight(10), 3);  // moves nothing, answers the current code
  EXPECT_EQ(gfx::MoveHighlight(0), 0);
  EXPECT_EQ(At(20), kHigh);
  EXPECT_EQ(At(0), kNormal);
}

TEST_F(AreasTest, HitTestsHighlightKeepAndSkipRedraws) {
  gfx::SelectableArea areas[] = {Area(0, 1), Area(10, 2, false), {}};
  EXPECT_EQ(gfx::HitTestAreas(areas, 15, 5, false), 2);  // no normal look, still hit by the mouse
  EXPECT_EQ(At(10), kHigh);
  uint64_t changes = target_.change_count();
  EXPECT_EQ(gfx::HitTestAreas(areas, 12, 2, false), 2);
  EXPECT_EQ(target_.change_count(), changes);  // already highlighted: nothing drawn
  EXPECT_EQ(gfx::HitTestAreas(areas, 50, 5, true), 0);
  EXPECT_EQ(gfx::state.CurrentArea, &areas[1]);  // kept
  EXPECT_EQ(gfx::HitTestAreas(areas, 50, 5, false), 0);
  EXPECT_EQ(gfx::state.CurrentArea, nullptr);
  EXPECT_EQ(gfx::HitTestAreas(nullptr, 5, 5, false), 0);
  gfx::SelectableArea far[] = {Area(INT32_MIN, 3), {}};
  far[0].width = INT32_MAX;
  EXPECT_EQ(gfx::HitTestAreas(far, 5, 5, false), 0);  // 5 - INT32_MIN lies past the width
}

TEST_F(AreasTest, MaskedAreasHitByTheMaskColourAlone) {
  gfx::Bitmap mask(60, 20, gfx::PixelFormat::Rgb24);
  gfx::FillBitmap(&mask, 0x000001);
  mask.set_pixel(55, 15, 0x000002);
  gfx::SelectableArea areas[] = {Area(0, 7), Area(0, 8), {}};
  areas[0].mask = areas[1].mask = &mask;
  areas[0].x = 1;  // the mask colour
  areas[1].x = 2;
  EXPECT_EQ(gfx::HitTestAreas(areas, 55, 15, false), 8);  // far outside both rectangles
  EXPECT_EQ(gfx::HitTestAreas(areas, 3, 3, false), 7);
}

TEST_F(AreasTest, FramesOutlineOrInvert) {
  gfx::SelectableArea areas[] = {Area(0, 1), {}};
  areas[0].highlight_source = nullptr;
  areas[0].highlight_x = 2;  // outline, pen width 2
  areas[0].highlight_y = 0x0000FF;
  gfx::DrawArea(&areas[0], true);  // the outline runs inside the area, inset by the pen
  EXPECT_EQ(target_.pixel(0, 0), kBlank);
  EXPECT_EQ(target_.pixel(1, 5), 0x0000FFu);
  EXPECT_EQ(target_.pixel(5, 2), 0x0000FFu);
  EXPECT_EQ(target_.pixel(5, 5), kBlank);
  areas[0].highlight_x = 6;  // invert
  gfx::DrawArea(&areas[0], true);
  EXPECT_EQ(target_.pixel(5, 5), 0xFFFFFFu);
}

TEST_F(AreasTest, KeyedAndStretchedHighlightPieces) {
  gfx::SelectableArea areas[] = {Area(0, 1), {}};
  gfx::SelectableArea& a = areas[0];
  high_.set_pixel(0, 0, 0x00FF00);  // the key colour in the piece
  a.piece_width = a.piece_height = 2;
  a.piece_x = 40;
  a.piece_y = 5;
  a.highlight_style = 0x00FF00 + 1;
  gfx::DrawArea(&a, true);
  EXPECT_EQ(target_.pixel(40, 5), kBlank);  // left out
  EXPECT_EQ(target_.pixel(41, 5), kHigh);
  a.highlight_style = -1;  // the area's 10x10 of the source stretched to 2x2 at (sx, sy)
  a.highlight_x = 50;
  a.highlight_y = 0;
  gfx::DrawArea(&a, true);
  EXPECT_EQ(target_.pixel(51, 1), kHigh);
  EXPECT_EQ(target_.pixel(52, 2), kBlank);
}

// A stretched piece reaching the end of the int range once overflowed in sx + piece_width.
TEST_F(AreasTest, StretchedPieceOfTheLargestSizeStaysInRange) {
  gfx::SelectableArea areas[] = {Area(0, 1), {}};
  gfx::SelectableArea& a = areas[0];
  a.highlight_style = -1;
  a.piece_width = a.piece_height = 2147483647;
  a.highlight_x = 50;
  a.highlight_y = 10;
  gfx::DrawArea(&a, true);
  EXPECT_EQ(target_.pixel(55, 15), kHigh);  // the area's first source pixel, stretched out
  EXPECT_EQ(target_.pixel(49, 15), kBlank);
}

TEST_F(AreasTest, FlashBlinksThenRemovesTheHighlight) {
  gfx::SelectableArea areas[] = {Area(0, 1), {}};
  ASSERT_TRUE(gfx::BeginAreas(areas, 1));
  uint32_t start = host::NowMs();
  gfx::FlashArea(2);
  EXPECT_EQ(host::NowMs() - start, 240u);
  EXPECT_EQ(gfx::state.CurrentArea, nullptr);
  EXPECT_FALSE(gfx::state.AreaFlashing);
  EXPECT_EQ(At(0), kNormal);
}

}  // namespace
