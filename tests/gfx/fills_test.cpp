/*
 * Checks the fill helpers against exact pixel masks: solid and checkered fills clipped to the
 * bitmap and to the canvas clip region, outlines drawn inside their area, single pixel reads, and
 * the changed area a bitmap reports after fills. Each test draws on a fresh bitmap from Filled and
 * compares Mask strings, so a failure shows the whole picture.
 */
#include "gfx/fills.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/region.h"
#include "support/pictures.h"

namespace {

using gfx::Bitmap;
using gfx_test::Filled;
using gfx_test::Mask;

TEST(Fills, FillAreaClipsAndKeepsTheBrush) {
  Bitmap target = Filled(4, 3, 0);
  target.canvas().brush.colour = 0x123456;
  // The arguments are x, y, width, height. Here x -1 with width 3 spans columns -1 to 1, which
  // clips to 0 and 1, and height 9 from row 1 is cut to rows 1 and 2.
  gfx::FillArea(&target.canvas(), 0x0000FF, -1, 1, 3, 9);
  EXPECT_EQ(Mask(target, 0x0000FF), "....\n##..\n##..\n");
  EXPECT_EQ(target.canvas().brush.colour, 0x123456u);
  // A zero height and a null canvas both draw nothing, so no pixel takes the green.
  gfx::FillArea(&target.canvas(), 0x00FF00, 0, 0, 4, 0);
  gfx::FillArea(nullptr, 0x00FF00, 0, 0, 4, 3);
  EXPECT_EQ(Mask(target, 0x00FF00), "....\n....\n....\n");
  gfx::FillBitmap(&target, 0xABCDEF);
  EXPECT_EQ(Mask(target, 0xABCDEF), "####\n####\n####\n");
}

TEST(Fills, CheckerParityFollowsCanvasCoordinates) {
  Bitmap target = Filled(6, 3, 0);
  // Parity comes from canvas coordinates, not from the area's corner: the second colour lands
  // where x + y is odd, so (1, 0) gets 0xBBBBBB although it is the area's first pixel.
  gfx::CheckerArea(&target.canvas(), 0xAAAAAA, 0xBBBBBB, 1, 0, 4, 3);
  EXPECT_EQ(Mask(target, 0xBBBBBB), ".#.#..\n..#.#.\n.#.#..\n");
  EXPECT_EQ(Mask(target, 0xAAAAAA), "..#.#.\n.#.#..\n..#.#.\n");
  gfx::CheckerBitmap(&target, 1, 2);
  EXPECT_EQ(Mask(target, 2), ".#.#.#\n#.#.#.\n.#.#.#\n");
}

TEST(Fills, FillsHonourTheClipRegion) {
  Bitmap target = Filled(5, 5, 0);
  target.canvas().clip =
      std::make_shared<gfx::Region>(gfx::Region::Ellipse(gfx::Rect{0, 0, 5, 5}, target.bounds()));
  gfx::FillBitmap(&target, 0xFFFFFF);
  EXPECT_EQ(Mask(target, 0xFFFFFF), ".###.\n#####\n#####\n#####\n.###.\n");
}

TEST(Fills, OutlineAreaDrawsInsideTheArea) {
  struct Case {
    int width, height, pen_width;
    uint32_t colour, pen;
    uint32_t seen;  // the colour the mask shows
    const char* mask;
  };
  const Case cases[] = {
      {8, 7, 1, 0xFF, gfx::kPenCopy, 0xFF,
            "........\n"
            ".######.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".######.\n"
            "........\n"},
      {9, 9, 2, 0xFF, gfx::kPenCopy, 0xFF,
            ".........\n"
            ".#######.\n"
            ".#######.\n"
            ".##...##.\n"
            ".##...##.\n"
            ".##...##.\n"
            ".#######.\n"
            ".#######.\n"
            ".........\n"},
      // The inverting pen touches every outline pixel exactly once.
      {12, 12, 3, 0, gfx::kPenNot, 0xFFFFFF,
            "............\n"
            "............\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "..###..###..\n"
            "..###..###..\n"
            "..########..\n"
            "..########..\n"
            "..########..\n"
            "............\n"
            "............\n"},
  };
  // Each mask shows the outline inset from the area, by one pixel for pens 1 and 2 and by two for
  // pen 3. Under kPenNot, black turns white only where it is inverted an odd number of times.
  for (const Case& c : cases) {
    Bitmap target = Filled(c.width, c.height, 0);
    gfx::OutlineArea(&target.canvas(), c.colour, 0, 0, c.width, c.height, c.pen_width, c.pen);
    EXPECT_EQ(Mask(target, c.seen), c.mask) << "outline width " << c.pen_width;
  }
}

TEST(Fills, PixelReads) {
  Bitmap picture = Filled(2, 2, 0x010203);
  EXPECT_EQ(gfx::PixelAt(&picture.canvas(), 1, 1), 0x010203);
  // Column 2 lies past the 2-pixel width and reads as -1; a null bitmap or canvas reads as 0.
  EXPECT_EQ(gfx::BitmapPixelAt(&picture, 2, 0), -1);
  EXPECT_EQ(gfx::BitmapPixelAt(nullptr, 0, 0), 0);
  EXPECT_EQ(gfx::PixelAt(nullptr, 0, 0), 0);
}

}  // namespace

// The window presents only what changed: fills report their area, a change without an area
// (or one too far back to be remembered) stands for the whole picture.
TEST(Fills, ChangedAreasAddUpUntilTooFarBack) {
  Bitmap target = Filled(100, 80, 0);
  const uint64_t start = target.change_count();
  // With no change since start, the area is an empty rectangle.
  EXPECT_TRUE(target.ChangedSince(start).empty());
  gfx::FillArea(&target.canvas(), 0xFFFFFF, 10, 20, 5, 5);
  gfx::FillArea(&target.canvas(), 0xFFFFFF, 90, 70, 20, 20);  // clipped to the picture
  EXPECT_EQ(target.ChangedSince(start), (gfx::Rect{10, 20, 100, 80}));
  const uint64_t later = target.change_count();
  gfx::FillArea(&target.canvas(), 0, 1, 2, 3, 4);
  EXPECT_EQ(target.ChangedSince(later), (gfx::Rect{1, 2, 4, 6}));
  target.MarkChanged();
  // MarkChanged gives no area, so the whole bounds stand for it.
  EXPECT_EQ(target.ChangedSince(later), target.bounds());
  const uint64_t before_many = target.change_count();
  for (int i = 0; i < 20; ++i) gfx::FillArea(&target.canvas(), 0, 0, 0, 1, 1);
  // Twenty 1 x 1 fills at the origin report the whole bounds, not {0, 0, 1, 1}: that many changes
  // are more than the bitmap keeps.
  EXPECT_EQ(target.ChangedSince(before_many), target.bounds());
}
