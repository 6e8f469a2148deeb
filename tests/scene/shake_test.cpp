// draw_back and draw_shake.
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/scene_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

// Three distinct colours show which of the window, the view or the base each pixel was copied
// from.
constexpr uint32_t kWindow = 0x0000AA, kView = 0x00BB00, kBase = 0xCC0000;

class DrawBackTest : public SceneTest {};

TEST_F(DrawBackTest, CopiesBetweenTheWindowAndTheBuffers) {
  struct Case {
    const char* line;
    uint32_t view, base;
  };
  // Mode 1 copies the window into the view, 2 into the base, no mode into both; 4 copies the view
  // into the base and 5 the base into the view.
  const Case cases[] = {{"draw_back 1", kWindow, kBase}, {"draw_back 2", kView, kWindow}, {"draw_back", kWindow, kWindow},
                        {"draw_back 4", kView, kView},   {"draw_back 5", kBase, kBase}};
  for (const Case& c : cases) {
    FillScene(kBase, kView);
    window_ = Filled(640, 480, kWindow);
    ASSERT_EQ(RunLines(c.line), 0) << c.line;
    EXPECT_EQ(scene::state.SceneView->pixel(639, 479), c.view) << c.line;
    EXPECT_EQ(scene::state.SceneBase->pixel(0, 0), c.base) << c.line;
    // No mode writes into the window.
    EXPECT_EQ(window_.pixel(3, 3), kWindow) << c.line;
  }
  // Modes 0 and 6 lie outside 1..5 and give error 23.
  for (const char* line : {"draw_back 0", "draw_back 6"}) {
    Start({});
    RunLines(line);
    EXPECT_EQ(tip::state.TipError, 23) << line;
  }
}

// SceneView pixel (x, y) has the colour y * 640 + x + 1.
uint32_t At(int x, int y) { return static_cast<uint32_t>(y * 640 + x + 1); }

class ShakeTest : public SceneTest {
 protected:
  // Every view pixel gets its own colour from At, so a window pixel tells which view pixel was
  // shown; the window starts as kWindow.
  int Shake(const std::string& line) {
    FillScene(0, 0);
    gfx_test::Paint(*scene::state.SceneView, At);
    window_ = Filled(640, 480, kWindow);
    start_ = host::NowMs();
    return RunLines(line);
  }
  uint32_t Elapsed() const { return host::NowMs() - start_; }
  uint32_t start_ = 0;
};

TEST_F(ShakeTest, UncoveredStripsTakeAColourTheUnshiftedOrTheWrappedPicture) {
  // Colour 0xFF fills the uncovered strips x < 10 and y < 10; the picture moves by (10,10), so
  // window (10,10) shows view (0,0).
  ASSERT_EQ(Shake("draw_shake 0xFF, 1, 10, 10, 9999"), 0);
  EXPECT_LT(Elapsed(), 5u);  // 9999: no wait
  EXPECT_EQ(window_.pixel(5, 100), 0xFFu);
  EXPECT_EQ(window_.pixel(100, 5), 0xFFu);
  EXPECT_EQ(window_.pixel(10, 10), At(0, 0));
  EXPECT_EQ(window_.pixel(639, 479), At(629, 469));

  // With colour -1 the strips show the unshifted picture; offset (10,-10) puts view (90,110) at
  // window (100,100).
  ASSERT_EQ(Shake("draw_shake -1, 0, 10, -10, 9999"), 0);
  EXPECT_EQ(window_.pixel(5, 100), At(5, 100));
  EXPECT_EQ(window_.pixel(100, 475), At(100, 475));
  EXPECT_EQ(window_.pixel(5, 475), At(5, 475));
  EXPECT_EQ(window_.pixel(100, 100), At(90, 110));

  ASSERT_EQ(Shake("draw_shake , 0, 10, -10, 9999"), 0);  // wrapped around
  // Window x 5 minus 10 wraps to 635, and y 100 plus 10 gives 110.
  EXPECT_EQ(window_.pixel(5, 100), At(635, 110));
  EXPECT_EQ(window_.pixel(100, 475), At(90, 5));
  EXPECT_EQ(window_.pixel(5, 475), At(635, 5));
  EXPECT_EQ(window_.pixel(639, 0), At(629, 10));

  ASSERT_EQ(Shake("draw_shake -2, 0, -640, 480, 9999"), 0);  // a whole turn
  EXPECT_EQ(window_.pixel(17, 33), At(17, 33));
}

TEST_F(ShakeTest, StepsLastTheirTimeAndTheLastOnePutsThePictureBack) {
  // A click at 50 ms does not end mode 0: all three 100 ms steps run, and the last, at offset
  // (0,0), restores the picture.
  Start({{50, platform::InputKind::Click, 10, 10}});
  ASSERT_EQ(Shake("draw_shake -1, 0, 8, 0, 100, -8, 0, 100, 0, 0, 100"), 0);
  EXPECT_GE(Elapsed(), 300u);
  EXPECT_LT(Elapsed(), 310u);
  EXPECT_EQ(window_.pixel(320, 240), At(320, 240));

  Start({{50, platform::InputKind::Click, 10, 10}});
  // In mode 1 the click ends the shake after its first step, leaving the picture at offset (8,0).
  ASSERT_EQ(Shake("draw_shake -1, 1, 8, 0, 100, -8, 0, 100, 0, 0, 100"), 0);  // the click ends it
  EXPECT_GE(Elapsed(), 100u);
  EXPECT_LT(Elapsed(), 110u);
  EXPECT_EQ(window_.pixel(320, 240), At(312, 240));
}

TEST_F(ShakeTest, HeldSkipEndsModeTwoBeforeTheFirstStep) {
  // In mode 2 the held Control ends the shake before any step, so the window keeps kWindow; in
  // mode 1 one step is still shown.
  host::SetKeyHeld(host::vk::Control, true);
  ASSERT_EQ(Shake("draw_shake -1, 2, 8, 0, 100"), 0);
  EXPECT_EQ(window_.pixel(320, 240), kWindow);
  ASSERT_EQ(Shake("draw_shake -1, 1, 8, 0, 100"), 0);
  EXPECT_EQ(window_.pixel(320, 240), At(312, 240));
}

TEST_F(ShakeTest, ParameterRules) {
  std::string many = "draw_shake 0, 0";
  // 63 steps of x, y and time are accepted; a 64th gives error 12.
  for (int k = 0; k < 63; ++k) many += ", 1, 1, 9999";
  struct Case {
    std::string line;
    int error;
  };
  const Case cases[] = {
      {"draw_shake 0", 12},          {"draw_shake", 12},           {many, 0},
      {many + ", 1, 1, 9999", 12},   {"draw_shake 0, 0, 1, 1", 12}, {"draw_shake 0, 0, 1", 12},
      {"draw_shake 0, 0, 641, 0, 100", 23}, {"draw_shake 0, 0, 0, -481, 100", 23},
      {"draw_shake 0, 0, 1, 1, 99", 23}, {"draw_shake 0, 0, 1, 1, 10000", 23},
      {"draw_shake 0, 3, 1, 1, 100", 23}, {"draw_shake -3, 0, 1, 1, 100", 23},
      {"draw_shake 0x1000000, 0, 1, 1, 100", 23}, {"draw_shake 0, 0, 1, 1, 100, ,", 12},
  };
  for (const Case& c : cases) {
    Start({});
    Shake(c.line);
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

}  // namespace
}  // namespace scenetest
