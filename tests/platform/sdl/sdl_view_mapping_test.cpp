#include <gtest/gtest.h>

#include "platform/sdl/view_mapping.h"

namespace {

using platform::FitPicture;
using platform::OutputToGame;
using platform::ViewRect;

struct FitCase {
  int out_w, out_h;
  bool whole_multiples;
  ViewRect expected;
};

TEST(SdlViewMapping, FitsThePicture) {
  const FitCase cases[] = {
      {640, 480, true, {0, 0, 640, 480}},
      {1280, 960, true, {0, 0, 1280, 960}},
      {1920, 1440, true, {0, 0, 1920, 1440}},
      // A window larger than asked keeps a whole factor, centred.
      {1400, 1000, true, {60, 20, 1280, 960}},
      // Smaller than the picture: shrinks to fit even in a window.
      {320, 480, true, {0, 120, 320, 240}},
      // Full screen: any factor, bars left and right on a wide desktop...
      {1920, 1080, false, {240, 0, 1440, 1080}},
      {2560, 1440, false, {320, 0, 1920, 1440}},
      // ...above and below on a tall one, exact on 4:3.
      {1280, 1024, false, {0, 32, 1280, 960}},
      {1024, 768, false, {0, 0, 1024, 768}},
      {0, 768, false, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.out_w << "x" << c.out_h << " whole " << c.whole_multiples);
    ViewRect view = FitPicture(c.out_w, c.out_h, 640, 480, c.whole_multiples);
    EXPECT_EQ(view.x, c.expected.x);
    EXPECT_EQ(view.y, c.expected.y);
    EXPECT_EQ(view.w, c.expected.w);
    EXPECT_EQ(view.h, c.expected.h);
  }
}

struct PointCase {
  ViewRect view;
  int x, y;
  int game_x, game_y;
};

TEST(SdlViewMapping, MapsOutputPositionsToGamePixels) {
  const ViewRect scale1{0, 0, 640, 480};
  const ViewRect scale2{0, 0, 1280, 960};
  const ViewRect letterboxed{240, 0, 1440, 1080};  // 2.25 times on 1920x1080
  const PointCase cases[] = {
      {scale1, 0, 0, 0, 0},
      {scale1, 639, 479, 639, 479},
      {scale2, 1, 1, 0, 0},
      {scale2, 2, 3, 1, 1},
      {scale2, 1279, 959, 639, 479},
      {letterboxed, 240, 0, 0, 0},
      {letterboxed, 240 + 1439, 1079, 639, 479},
      {letterboxed, 240 + 720, 540, 320, 240},
      {letterboxed, 240 + 9, 9, 4, 4},
      // Bars and positions outside the window clamp to the picture's edge.
      {letterboxed, 100, 500, 0, 222},
      {letterboxed, 1800, 500, 639, 222},
      {scale2, -50, 2000, 0, 479},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") in " << c.view.w);
    platform::GamePoint at = OutputToGame(c.view, 640, 480, c.x, c.y);
    EXPECT_EQ(at.x, c.game_x);
    EXPECT_EQ(at.y, c.game_y);
  }
}

}  // namespace
