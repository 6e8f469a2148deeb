// The opening sequence: its frames at their times without input, every way of cutting it short
// and the black window it leaves, a missing logo, and its place in the boot sequence.
#include <cstdlib>
#include <string>

#include "app/main_window.h"
#include "game/opening.h"
#include "game/state.h"
#include "gfx/effects.h"
#include "gfx/state.h"
#include "host/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "support/pictures.h"

namespace scenetest {
namespace {

constexpr uint32_t kUntouched = 0x123456;

// Every pixel tells where it lies in the logo: its column in the low ten bits, its row above.
gfx::Bitmap PositionLogo() {
  return gfx_test::Painted(640, 480, [](int x, int y) { return x | y << 10; }, gfx::PixelFormat::Rgb24);
}

int LogoColumn(uint32_t pixel) { return static_cast<int>(pixel & 0x3FF); }

bool AllOneColour(const gfx::Bitmap& picture, uint32_t colour) {
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 5)
      if (picture.pixel(x, y) != colour) return false;
  return true;
}

class OpeningTest : public EngineTest {
 protected:
  void RunOpening(std::string_view input, std::vector<uint32_t> capture_at = {}, bool with_logo = true) {
    if (with_logo) PutPicture("DATA", "LOGO016", PositionLogo());
    Start(input, std::move(capture_at));
    game::state.BootState = 9;
    gfx_test::Paint(*scene::state.WindowCanvas, [](int, int) { return kUntouched; });
    game::RunOpening();
  }
  static const gfx::Bitmap& Window() { return *scene::state.WindowCanvas; }
};

TEST_F(OpeningTest, WithoutInputTheLogoZoomsHoldsAndFadesOut) {
  // The fade-in's 16 frames of 100 ms end at 1600; the zoom steps follow every 80 ms.
  std::vector<uint32_t> times = {50, 1550};
  for (int i = 1; i <= 12; ++i) times.push_back(1600 + 80 * (i - 1) + 40);
  times.insert(times.end(), {2600, 5500, 6400});
  RunOpening("", times);
  EXPECT_EQ(Now(), 7160u);
  EXPECT_TRUE(AllOneColour(Window(), 0x000000));
  EXPECT_EQ(scene::state.ShownPicture, nullptr);
  EXPECT_TRUE(gfx::state.EffectNoSkip);

  // The first fade frame: every byte p of the picture is p - (p * 15 >> 4).
  const uint32_t centre = 320 | 240 << 10;
  uint32_t first_fade = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t p = centre >> shift & 0xFF;
    first_fade |= (p - (p * 15 >> 4)) << shift;
  }
  EXPECT_EQ(Captured(50).pixel(320, 240), first_fade);
  // Column 0 of the window shows logo column 320 - 320 / magnification.
  const double magnification[] = {96, 64, 48, 32, 24, 16, 12, 8, 6, 4, 3, 2, 1.5};
  for (int i = 0; i <= 12; ++i) {
    const gfx::Bitmap& frame = Captured(i == 0 ? 1550 : times[static_cast<size_t>(i) + 1]);
    const double expected = 320 - 320 / magnification[i];
    EXPECT_LE(std::abs(LogoColumn(frame.pixel(0, 240)) - expected), 2.0) << "frame " << i;
    EXPECT_EQ(frame.pixel(320, 240), centre) << "frame " << i;
  }
  EXPECT_EQ(Captured(2600).pixel(0, 0), 0u);
  EXPECT_EQ(Captured(5500).pixel(639, 479), 639u | 479u << 10);
  EXPECT_NE(Captured(6400).pixel(320, 240), centre);  // fading out
}

TEST_F(OpeningTest, HoldingCtrlFromTheStartEndsTheFadeInWithABlackWindow) {
  RunOpening("0 down CONTROL");
  EXPECT_LE(Now(), 100u);
  EXPECT_TRUE(AllOneColour(Window(), 0x000000));
  EXPECT_EQ(scene::state.ShownPicture, nullptr);
  EXPECT_TRUE(gfx::state.EffectNoSkip);
}

TEST_F(OpeningTest, TabDuringTheHoldTurnsSkippingOnAndEndsIt) {
  RunOpening("3000 key TAB");
  EXPECT_EQ(Now(), 3000u);
  EXPECT_EQ(host::state.SkipMode, 1);
  EXPECT_TRUE(AllOneColour(Window(), 0x000000));
}

TEST_F(OpeningTest, ClicksAndOtherKeysDoNotShortenIt) {
  RunOpening("1000 click 320 240\n+500 key RETURN\n+500 key A\n+500 key ESCAPE");
  EXPECT_EQ(Now(), 7160u);
}

TEST_F(OpeningTest, WithoutTheLogoNothingIsShownUnlessSkipIsHeld) {
  RunOpening("", {}, false);
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(AllOneColour(Window(), kUntouched));
  host::state.SkipMode = 1;
  game::RunOpening();
  EXPECT_TRUE(AllOneColour(Window(), 0x000000));
}

TEST_F(OpeningTest, TheBootSequenceRunsItBeforeTheFirstScene) {
  PutScript("MAIN", "#main\nprint started\nend\n");
  PutPicture("DATA", "LOGO016", PositionLogo());
  Start("", {1550});
  game::state.BootState = 1;
  app::BootSequence();
  EXPECT_EQ(Captured(1550).pixel(320, 240), 320u | 240u << 10);
  ASSERT_EQ(Printed().size(), 1u);
  EXPECT_EQ(Printed()[0], "started");
  EXPECT_GE(Now(), 7160u);
  EXPECT_EQ(game::state.BootState, 10);
}

}  // namespace
}  // namespace scenetest
