#include "gfx/wipes.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/effects.h"
#include "support/effect_recorder.h"
#include "support/pictures.h"

namespace {

using gfx::Bitmap;
using gfx_test::EffectTest;
using gfx_test::Filled;
using gfx_test::Pixels;

constexpr uint32_t kOld = 0x000000, kNew = 0xFFFFFF;

using Wipes = EffectTest;

TEST_F(Wipes, IrisOpeningGrowsUntilTheEllipseCoversThePicture) {
  StartWindow(20, 10, kOld);
  const Bitmap picture = Filled(20, 10, kNew);
  gfx::IrisWipe(3, 2, 10, &picture, window(), gfx::kCentre, gfx::kCentre);
  ASSERT_GE(frames().size(), 2u);
  const auto& first = frames().front().picture;
  EXPECT_EQ(first.pixel(10, 5), kNew);
  EXPECT_EQ(first.pixel(0, 0), kOld);
  EXPECT_NE(Pixels(frames()[frames().size() - 2].picture), Pixels(picture));
  EXPECT_EQ(Pixels(frames().back().picture), Pixels(picture));
}

TEST_F(Wipes, IrisClosingStartsWithTheCoveringEllipseAndEndsWhole) {
  StartWindow(20, 10, kOld);
  const Bitmap picture = Filled(20, 10, kNew);
  gfx::IrisWipe(-3, -2, 10, &picture, window(), 10, 5);
  ASSERT_GE(frames().size(), 3u);
  EXPECT_EQ(Pixels(frames().front().picture), std::vector<uint32_t>(200, kOld));  // draws nothing
  const auto& before_last = frames()[frames().size() - 2].picture;
  EXPECT_EQ(before_last.pixel(0, 0), kNew);   // the new picture closes in from the edges
  EXPECT_EQ(before_last.pixel(10, 5), kOld);  // around the old one at the centre
  EXPECT_EQ(Pixels(window_), Pixels(picture));
}

TEST_F(Wipes, ClockSweepsFromTheAxesOverASquareCentredOnThePicture) {
  for (int direction : {0, 1}) {
    StartWindow(640, 480, kOld);
    const Bitmap picture = Filled(640, 480, kNew);
    gfx::ClockWipe(direction, 10, &picture, window());
    ASSERT_EQ(frames().size(), 8u);  // seven timed frames and the completing draw
    // At 45° each wedge reaches the corner of the 640 x 640 square (80 rows above the picture).
    const Bitmap& half = frames()[3].picture;
    const bool clockwise = direction == 0;
    EXPECT_EQ(half.pixel(330, 10) == kNew, clockwise);
    EXPECT_EQ(half.pixel(310, 10) == kNew, !clockwise);
    EXPECT_EQ(half.pixel(630, 250) == kNew, clockwise);  // clockwise from three o'clock is down
    EXPECT_EQ(half.pixel(630, 230) == kNew, !clockwise);
    EXPECT_NE(Pixels(frames()[6].picture), Pixels(picture));
    EXPECT_EQ(Pixels(window_), Pixels(picture));
  }
}

}  // namespace
