// `draw`: which effect runs with which arguments, its frames through the headless host, and
// the parameter rules.
#include <string>
#include <utility>
#include <vector>

#include "scene/animation.h"
#include "scene/state.h"
#include "tip/scene_run.h"

#include "scene/buffers.h"
#include "support/scene_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kOld = 0x000000;

// SceneView's column x has the colour x + 1, so a frame shows where the picture lies.
void ColumnsInView() {
  gfx_test::Paint(*scene::state.SceneView, [](int x, int) { return x + 1; });
}

class DrawTest : public SceneTest {
 protected:
  // Runs one draw line over a black window with SceneView filled with `view`.
  int Draw(const std::string& line, uint32_t view = 0x808080) {
    FillScene(0x000000, view);
    window_ = Filled(640, 480, kOld);
    return RunLines(line);
  }
  uint32_t FrameTime(size_t k) const { return frames()[k].at - frames()[0].at; }
  bool Shows(size_t frame, int x, int y) const { return frames()[frame].picture.pixel(x, y) != kOld; }
};

TEST_F(DrawTest, WithoutParametersCopiesTheSceneAtOnce) {
  EXPECT_EQ(Draw("draw"), 0);
  ASSERT_EQ(frames().size(), 1u);
  EXPECT_TRUE(SamePixels(window_, *scene::state.SceneView));
}

TEST_F(DrawTest, SlideTakesItsStartFromXAndYWithoutTestingThem) {
  FillScene(0, 0);
  ColumnsInView();
  window_ = Filled(640, 480, kOld);
  ASSERT_EQ(RunLines("draw 1, 50, 4, 640, 0"), 0);
  ASSERT_EQ(frames().size(), 4u);
  const int lefts[] = {480, 320, 160, 0};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(frames()[k].picture.pixel(lefts[k], 7), 1u) << k;
    if (lefts[k] > 0) {
      EXPECT_EQ(frames()[k].picture.pixel(lefts[k] - 1, 7), kOld) << k;
    }
    EXPECT_EQ(FrameTime(k), 50 * k);
  }
}

TEST_F(DrawTest, CrossFadeFirstFrameAndFrameCountFromTheStepsLowByte) {
  ASSERT_EQ(Draw("draw 3, 20"), 0);
  ASSERT_EQ(frames().size(), 8u);
  // 0x80 - ((0x80 - 0) * 7 >> 3) in every byte.
  EXPECT_EQ(frames()[0].picture.pixel(100, 100), 0x101010u);
  EXPECT_EQ(FrameTime(7), 7u * 20);
  EXPECT_TRUE(SamePixels(window_, *scene::state.SceneView));

  ASSERT_EQ(Draw("draw 3, 20, 0x102"), 0);
  EXPECT_EQ(frames().size(), 4u);
  EXPECT_EQ(frames()[0].picture.pixel(0, 0), 0x202020u);  // 0x80 - (0x80 * 3 >> 2)
}

TEST_F(DrawTest, LineWipesRunInTheirDirectionWithTheDefaultSixteenLines) {
  struct Case {
    const char* line;
    size_t frames;
    int first_x, first_y, unshown_x, unshown_y;
  };
  const Case cases[] = {
      {"draw 12, 5", 45, 0, 0, 0, 1},        // rows, top to bottom
      {"draw 13, 5", 45, 0, 479, 0, 478},    // rows, bottom to top
      {"draw 10, 5", 55, 0, 0, 1, 0},        // columns, left to right
      {"draw 11, 5", 55, 639, 0, 638, 0},    // columns, right to left
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Draw(c.line), 0) << c.line;
    ASSERT_EQ(frames().size(), c.frames) << c.line;
    EXPECT_TRUE(Shows(0, c.first_x, c.first_y)) << c.line;
    EXPECT_FALSE(Shows(0, c.unshown_x, c.unshown_y)) << c.line;
    EXPECT_TRUE(SamePixels(window_, *scene::state.SceneView)) << c.line;
  }
}

TEST_F(DrawTest, DissolveLevelFromTheStepCompletesExactly) {
  ASSERT_EQ(Draw("draw 2, 10, 1"), 0);
  ASSERT_EQ(frames().size(), 2u);
  EXPECT_NE(Shows(0, 0, 0), Shows(0, 1, 0));  // the first of two frames is a checker
  EXPECT_TRUE(SamePixels(window_, *scene::state.SceneView));
  ASSERT_EQ(Draw("draw 2, 10"), 0);
  EXPECT_EQ(frames().size(), 8u);
  EXPECT_TRUE(SamePixels(window_, *scene::state.SceneView));
}

TEST_F(DrawTest, WipesAndZoomsEndOnExactlyTheScene) {
  for (const char* line : {"draw 4, 10", "draw 5, 10", "draw 6, 10", "draw 7, 10", "draw 6, 10, 100, 0, 0",
                           "draw 8, 10, 4", "draw 9, 10, 4", "draw 8, 10, 4, 639, 479"}) {
    FillScene(0, 0);
    ColumnsInView();
    const gfx::Bitmap view = *scene::state.SceneView;
    window_ = Filled(640, 480, kOld);
    ASSERT_EQ(RunLines(line), 0) << line;
    EXPECT_GT(frames().size(), 1u) << line;
    EXPECT_TRUE(SamePixels(window_, view)) << line;
    EXPECT_TRUE(SamePixels(*scene::state.SceneView, view)) << line;
  }
}

TEST_F(DrawTest, ClockWipeShowsSevenTimedFramesBeforeTheLastDraw) {
  ASSERT_EQ(Draw("draw 4, 30"), 0);
  ASSERT_GE(frames().size(), 7u);
  EXPECT_EQ(FrameTime(6), 6u * 30);
  // The first wedge of the clockwise sweep starts at the top axis and turns right.
  EXPECT_TRUE(Shows(0, 330, 5));
  EXPECT_FALSE(Shows(0, 310, 5));
}

TEST_F(DrawTest, HeldSkipMakesPositiveEffectsInstantButNotNegativeOnes) {
  host::SetKeyHeld(host::vk::Control, true);
  ASSERT_EQ(Draw("draw 3, 20"), 0);
  EXPECT_EQ(frames().size(), 1u);
  ASSERT_EQ(Draw("draw -3, 20"), 0);
  EXPECT_EQ(frames().size(), 8u);
  // The effect is 0 already, so the centre is not tested.
  EXPECT_EQ(Draw("draw 6, 100, 53, 700"), 0);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(DrawTest, ParameterRanges) {
  struct Case {
    const char* line;
    int error;
  };
  const Case cases[] = {
      {"draw 14", 23},           {"draw -14", 23},          {"draw 6, 100, 53, 700", 23},
      {"draw 6, 100, 53, 0, 480", 23}, {"draw 3, 10001", 23}, {"draw 3, -1", 23},
      {"draw 3, 100, 0", 23},    {"draw 0, 100, 1, 9999, -5", 0}, {"draw 1, 0, 1, -640", 0},
      {"draw 13, 0, 16, 639, 479", 0},
  };
  for (const Case& c : cases) {
    Start({});
    Draw(c.line);
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

TEST_F(DrawTest, LastDrawnKindFollowsEveryEffectButTheLineWipes) {
  FillScene(0, 0);
  ASSERT_EQ(RunLines("cg_change\ndraw 12, 0, 16"), 0);
  EXPECT_EQ(scene::state.ScreenKind, 3);
  EXPECT_EQ(scene::state.LastDrawnKind, 0);
  ASSERT_EQ(RunLines("cg_change\ndraw 2, 0, 1"), 0);
  EXPECT_EQ(scene::state.LastDrawnKind, 3);
}

// Whether animations were prepared and running after each statement.
std::vector<std::pair<bool, bool>> animation_states;

TEST_F(DrawTest, OnlyEffectsUpToNineStartPreparedAnimations) {
  WritePicture("GRPH/STRIP.BMP", Filled(8, 2, 0x0000C0));
  animation_states.clear();
  tip::scene_run_hooks.after_statement = [] {
    animation_states.emplace_back(scene::state.animation.AnimationsPrepared, scene::state.animation.AnimationsRunning);
  };
  FillScene(0, 0);
  ASSERT_EQ(RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,9999\ndraw 10, 0\ndraw 9, 0, 1"), 0);
  // The last state is after the closing `end`.
  const std::vector<std::pair<bool, bool>> expected = {{true, false}, {true, false}, {false, true}, {false, true}};
  EXPECT_EQ(animation_states, expected);
}

}  // namespace
}  // namespace scenetest
