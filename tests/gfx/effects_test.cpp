#include "gfx/effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/canvas.h"
#include "gfx/fades.h"
#include "gfx/state.h"
#include "host/state.h"
#include "support/effect_recorder.h"
#include "support/pictures.h"

namespace {

using gfx::Bitmap;
using gfx_test::EffectTest;
using gfx_test::Filled;
using gfx_test::Pixels;

constexpr uint32_t kOld = 0x000000;

// A picture whose column x has the colour x + 1.
Bitmap Columns(int width, int height) {
  return gfx_test::Painted(width, height, [](int x, int) { return x + 1; });
}

using SlideIn = EffectTest;

TEST_F(SlideIn, StepsTowardTheEndPointOneFrameTimeApart) {
  StartWindow(16, 2, kOld);
  const Bitmap picture = Columns(16, 2);
  gfx::SlideIn(8, 30, &picture, window(), -16, 0, 0, 0);
  ASSERT_EQ(frames().size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    const int left = -2 * static_cast<int>(7 - k);  // -14, -12, ... 0
    EXPECT_EQ(frames()[k].picture.pixel(0, 0), static_cast<uint32_t>(1 - left)) << k;
    if (k > 0) {
      EXPECT_EQ(frames()[k].at - frames()[k - 1].at, 30u);
    }
  }
  EXPECT_EQ(Pixels(window_), Pixels(picture));
}

using LineWipe = EffectTest;

TEST_F(LineWipe, GradesTheEdgeAndDrawsEveryLineOnce) {
  StartWindow(2, 480, kOld);
  const Bitmap picture = Filled(2, 480, 0xFFFFFF);
  gfx::LineWipe(gfx::kWipeRows, 16, 5, &picture, window());
  ASSERT_EQ(frames().size(), 45u);
  auto shown = [&](size_t frame, int row) { return frames()[frame].picture.pixel(0, row) != kOld; };
  EXPECT_TRUE(shown(0, 0));
  EXPECT_FALSE(shown(0, 1));
  // The second frame leads with row 16 and fills row 1 behind it.
  EXPECT_TRUE(shown(1, 16));
  EXPECT_TRUE(shown(1, 1));
  EXPECT_FALSE(shown(1, 2));
  EXPECT_EQ(Pixels(window_), Pixels(picture));

  StartWindow(2, 480, kOld);
  gfx::LineWipe(gfx::kWipeRows, -1, 1, &picture, window());
  ASSERT_EQ(frames().size(), 480u);
  EXPECT_TRUE(shown(0, 479));
  EXPECT_FALSE(shown(0, 478));

  StartWindow(6, 1, kOld);
  const Bitmap columns = Columns(6, 1);
  gfx::LineWipe(gfx::kWipeColumns, 2, 1, &columns, window());
  EXPECT_EQ(frames().size(), 4u);
  EXPECT_EQ(Pixels(window_), Pixels(columns));
}

// A huge step once ran a frame of 2^31 steps: now every frame visits only the lines inside
// the picture and the wipe ends when the last line is drawn, within one frame per line.
TEST_F(LineWipe, HugeStepsEndOnceEveryLineIsDrawn) {
  const Bitmap picture = Filled(3, 480, 0xFFFFFF);
  for (int lines : {2147483647, -2147483647 - 1, 46341, -46341}) {
    for (int time : {0, 1}) {
      SCOPED_TRACE(testing::Message() << lines << " lines, time " << time);
      StartWindow(3, 480, kOld);
      const uint32_t start = host::NowMs();
      gfx::LineWipe(gfx::kWipeRows | gfx::kWipeColumns, lines, time, &picture, window());
      EXPECT_EQ(Pixels(window_), Pixels(picture));
      EXPECT_LE(frames().size(), 480u);
      EXPECT_LE(host::NowMs() - start, 480u * static_cast<uint32_t>(time + 1));
    }
  }
}

// Every frame of the wipe lasts its time, the frames after the last line included: L lines
// at n per frame take the frames up to the one whose trailing line passes the last line.
TEST_F(LineWipe, LastsItsFrameCountTimesTheFrameTime) {
  struct Case {
    int lines, frames;
  };
  const Bitmap picture = Filled(1, 480, 0xFFFFFF);
  for (const Case c : {Case{16, 45}, Case{7, 75}, Case{-7, 75}, Case{100, 104}, Case{479, 480}, Case{1, 480}}) {
    SCOPED_TRACE(testing::Message() << c.lines << " lines");
    StartWindow(1, 480, kOld);
    const uint32_t start = host::NowMs();
    gfx::LineWipe(gfx::kWipeRows, c.lines, 10, &picture, window());
    EXPECT_EQ(host::NowMs() - start, 10u * static_cast<uint32_t>(c.frames));
    EXPECT_EQ(Pixels(window_), Pixels(picture));
  }
}

using DissolveEffect = EffectTest;

TEST_F(DissolveEffect, FirstFrameOfLevelOneIsACheckerAndTheLastFrameIsComplete) {
  StartWindow(5, 4, kOld);
  const Bitmap picture = Filled(5, 4, 0xFFFFFF);
  gfx::Dissolve(1, 10, &picture, window());
  ASSERT_EQ(frames().size(), 2u);
  EXPECT_EQ(gfx_test::Mask(frames()[0].picture, 0xFFFFFF), "#.#.#\n.#.#.\n#.#.#\n.#.#.\n");
  EXPECT_EQ(Pixels(window_), Pixels(picture));

  // Level 9 is level 6 at twice the frame time.
  StartWindow(70, 3, kOld);
  const Bitmap wide = Filled(70, 3, 0xFFFFFF);
  gfx::Dissolve(9, 10, &wide, window());
  ASSERT_EQ(frames().size(), 64u);
  EXPECT_EQ(frames()[1].at - frames()[0].at, 20u);
  EXPECT_EQ(Pixels(window_), Pixels(wide));
}

using Fades = EffectTest;

TEST_F(Fades, CrossFadeFollowsItsFormulaAndEndsOnTheNewPicture) {
  StartWindow(20, 2, 0x102030);
  const Bitmap picture = Filled(20, 2, 0xF0E0D0);
  gfx::CrossFade(0, 10, &picture, window());  // shift 0 counts as 1: two frames
  ASSERT_EQ(frames().size(), 2u);
  // Each byte: new - (((new - old) * 1) >> 1).
  EXPECT_EQ(frames()[0].picture.pixel(19, 1), 0x808080u);
  EXPECT_EQ(Pixels(window_), Pixels(picture));

  StartWindow(20, 2, 0xFFFFFF);
  const Bitmap dark = Filled(20, 2, 0x000000);
  gfx::CrossFade(3, 10, &dark, window());
  ASSERT_EQ(frames().size(), 8u);
  EXPECT_EQ(frames()[0].picture.pixel(0, 0), 0xE0E0E0u);  // 0 - ((-255 * 7) >> 3) = 224
  EXPECT_EQ(Pixels(window_), Pixels(dark));
}

TEST_F(Fades, FadeWithColourEndsExactlyAndLeavesThePicture) {
  StartWindow(4, 4, 0x123456);
  Bitmap picture = Filled(4, 4, 0x80FF40);
  picture.SetFormat(gfx::PixelFormat::Pal8);
  const std::vector<uint32_t> before = Pixels(picture);
  gfx::FadeWithColour(1, 2, 10, 0x000000, &picture, window());  // from black
  ASSERT_EQ(frames().size(), 4u);
  // First frame, n = 3: p - ((p * 3) >> 2).
  EXPECT_EQ(frames()[0].picture.pixel(0, 0), 0x204010u);
  EXPECT_EQ(Pixels(window_), before);
  gfx::FadeWithColour(0, 9, 1, 0xFFFFFF, &picture, window());  // to white, shift 9 counts as 7
  EXPECT_EQ(frames().size(), 4u + 128u);
  EXPECT_EQ(Pixels(window_), std::vector<uint32_t>(16, 0xFFFFFF));
  EXPECT_EQ(Pixels(picture), before);
}

using Scaling = EffectTest;

TEST_F(Scaling, ZoomInEndsOnTheNewPictureAndGivesItBack) {
  StartWindow(8, 8, kOld);
  Bitmap picture = Columns(8, 8);
  const std::vector<uint32_t> new_pixels = Pixels(picture);
  gfx::ZoomIn(4, 10, &picture, window(), gfx::kCentre, gfx::kCentre, 0, 0);
  ASSERT_EQ(frames().size(), 4u);
  // The first frame: a quarter-size picture at (3, 3) over the old one.
  EXPECT_EQ(frames()[0].picture.pixel(0, 0), kOld);
  EXPECT_NE(frames()[0].picture.pixel(3, 3), kOld);
  EXPECT_EQ(Pixels(window_), new_pixels);

  StartWindow(8, 8, kOld);
  gfx::ZoomIn(-4, 10, &picture, window(), 0, 0, 0, 0);
  ASSERT_EQ(frames().size(), 4u);
  EXPECT_EQ(Pixels(window_), new_pixels);  // the last frame shows only the new picture
  EXPECT_EQ(Pixels(picture), new_pixels);

  // Stopped before its first frame, a shrinking zoom still gives the picture back.
  StartWindow(8, 8, kOld);
  host::state.QuitRequested = true;
  gfx::ZoomIn(-4, 10, &picture, window(), 0, 0, 0, 0);
  EXPECT_TRUE(frames().empty());
  EXPECT_EQ(Pixels(picture), new_pixels);
}

TEST_F(Scaling, DrawScaledCentresOnThePoint) {
  StartWindow(4, 4, kOld);
  const Bitmap picture = Columns(4, 4);
  gfx::DrawScaled(&picture, 2000, window(), gfx::kCentre, gfx::kCentre);
  // 8 x 8 centred on (2, 2): canvas column x shows picture column (x + 2) / 2.
  EXPECT_EQ(Pixels(window_), (std::vector<uint32_t>{2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3}));
  gfx::StretchArea(&picture, window(), 0, 0, 2, 1);
  EXPECT_EQ(window_.pixel(0, 0), 2u);  // columns 1 and 3: the nearest pixel centres
  EXPECT_EQ(window_.pixel(1, 0), 4u);
}

using Skipping = EffectTest;

TEST_F(Skipping, HeldCtrlCutsEffectsShortOnlyWhenAllowed) {
  StartWindow(4, 4, kOld);
  const Bitmap picture = Filled(4, 4, 0xFFFFFF);
  host::DeliverKeyDown(17);  // Ctrl
  gfx::CrossFade(2, 10, &picture, window());
  EXPECT_EQ(frames().size(), 4u);
  EXPECT_FALSE(gfx::state.EffectSkipped);

  StartWindow(4, 4, kOld);
  gfx::state.EffectNoSkip = false;
  host::DeliverKeyDown(17);
  gfx::CrossFade(2, 10, &picture, window());
  EXPECT_TRUE(frames().empty());
  EXPECT_TRUE(gfx::state.EffectSkipped);
  host::DeliverKeyUp(17);
  gfx::SlideIn(4, 10, &picture, window(), -4, 0, 0, 0);
  EXPECT_TRUE(frames().empty());  // still skipped until a caller clears the flag
  gfx::state.EffectSkipped = false;
  gfx::SlideIn(4, 10, &picture, window(), -4, 0, 0, 0);
  EXPECT_EQ(frames().size(), 4u);
}

}  // namespace
