/*
 * Builds regions and checks them pixel by pixel through Contains. Ellipses and polygons take the
 * pixels whose centres fall inside and are cut by a clip rectangle. Intersection, difference and
 * union results are compared as pixel sets.
 */
#include "gfx/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gfx::Point;
using gfx::Rect;
using gfx::Region;

// Rects are left, top, right, bottom; this one is wide enough that no shape here is cut by it.
const Rect kEverywhere{-1000, -1000, 1000, 1000};

// Samples Contains at each pixel of [0, width) x [0, height) in the same '#'/'.' form as Mask.
std::string MaskOf(const Region& region, int width, int height) {
  std::string out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out += region.Contains(x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(Region, EllipseTakesThePixelsWhoseCentresLieInside) {
  EXPECT_EQ(MaskOf(Region::Ellipse(Rect{0, 0, 8, 6}, kEverywhere), 8, 6),
            "..####..\n"
            ".######.\n"
            "########\n"
            "########\n"
            ".######.\n"
            "..####..\n");
  // The second rectangle clips, so only columns 0 to 3 of rows 1 and 2 survive.
  EXPECT_EQ(MaskOf(Region::Ellipse(Rect{0, 0, 8, 6}, Rect{0, 1, 4, 3}), 8, 6),
            "........\n"
            ".###....\n"
            "####....\n"
            "........\n"
            "........\n"
            "........\n");
  // Left and right are both 3, which gives zero width and an empty region.
  EXPECT_TRUE(Region::Ellipse(Rect{3, 3, 3, 9}, kEverywhere).empty());
}

TEST(Region, PolygonUsesAlternateFill) {
  // A triangle: pixel centres decide, so the diagonal edge leaves out the pixels it halves.
  const std::vector<Point> triangle{{0, 0}, {6, 0}, {0, 6}};
  EXPECT_EQ(MaskOf(Region::Polygon(triangle, kEverywhere), 6, 6),
            "#####.\n"
            "####..\n"
            "###...\n"
            "##....\n"
            "#.....\n"
            "......\n");
  // A square traced twice around a hole: the inner square is outside by the even-odd rule.
  const std::vector<Point> framed{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0},
                                  {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  EXPECT_EQ(MaskOf(Region::Polygon(framed, kEverywhere), 6, 6),
            "######\n"
            "######\n"
            "##..##\n"
            "##..##\n"
            "######\n"
            "######\n");
  // Two points enclose no area.
  EXPECT_TRUE(Region::Polygon(std::vector<Point>{{0, 0}, {5, 5}}, kEverywhere).empty());
}

TEST(Region, CombinationsAndEquality) {
  const Region left = Region::Rectangle(Rect{0, 0, 4, 3});
  // left spans columns 0..3 and rows 0..2; right spans columns 2..5 and rows 1..3.
  const Region right = Region::Rectangle(Rect{2, 1, 6, 4});
  EXPECT_EQ(MaskOf(gfx::Intersection(left, right), 6, 4),
            "......\n"
            "..##..\n"
            "..##..\n"
            "......\n");
  EXPECT_EQ(MaskOf(gfx::Difference(left, right), 6, 4),
            "####..\n"
            "##....\n"
            "##....\n"
            "......\n");
  EXPECT_EQ(MaskOf(gfx::Union(left, right), 6, 4),
            "####..\n"
            "######\n"
            "######\n"
            "..####\n");
  // Equal pixel sets compare equal however they were built.
  EXPECT_EQ(gfx::Union(Region::Rectangle(Rect{0, 0, 2, 2}), Region::Rectangle(Rect{2, 0, 4, 2})),
            Region::Rectangle(Rect{0, 0, 4, 2}));
  // A region minus itself equals a default-built Region.
  EXPECT_EQ(gfx::Difference(left, left), Region{});
  EXPECT_TRUE(gfx::Intersection(left, Region::Rectangle(Rect{10, 10, 12, 12})).empty());
  // right is exclusive: the union reaches column 5, so right is 6.
  EXPECT_EQ(gfx::Union(left, right).bounds().right, 6);
}

// The picture's corners sit 32 and 24 from the centre. The small ellipse misses them, since 32 >
// 30. For the large one, (32/48)^2 + (24/36)^2 = 8/9 < 1, so it covers every pixel.
TEST(Region, ACoveringEllipseLeavesNothingOfTheRectangle) {
  const Region picture = Region::Rectangle(Rect{0, 0, 64, 48});
  const Region small = Region::Ellipse(Rect{32 - 30, 24 - 20, 32 + 30, 24 + 20}, kEverywhere);
  const Region large = Region::Ellipse(Rect{32 - 48, 24 - 36, 32 + 48, 24 + 36}, kEverywhere);
  EXPECT_FALSE(gfx::Difference(picture, small).empty());
  EXPECT_TRUE(gfx::Difference(picture, large).empty());
  EXPECT_EQ(gfx::Intersection(picture, large), picture);
}

}  // namespace
