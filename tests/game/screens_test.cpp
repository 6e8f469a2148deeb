// The system panel and the config screen driven by clicks and keys, and the settings record
// they leave behind.
#include <gtest/gtest.h>

#include "game/state.h"
#include "game/system_screens.h"
#include "gfx/fills.h"
#include "player/settings.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "support/run_engine.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kKey = 0xFF00FF;

class ScreensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The panel: keyed corner, face, then the normal, hover and pressed button faces.
    gfx::Bitmap system(600, 186, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&system, 0x404040);
    system.set_pixel(0, 0, kKey);
    gfx::FillArea(&system.canvas(), 0x00A000, 205, 0, 190, 186);
    gfx::FillArea(&system.canvas(), 0x0000A0, 395, 0, 190, 186);
    PutPicture("DATA", "DS_SYST", system);
    gfx::Bitmap question(300, 94, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&question, 0x505050);
    question.set_pixel(0, 0, kKey);
    PutPicture("DATA", "DS_SYSYN", question);
    gfx::Bitmap config(640, 480, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&config, 0x202020);
    PutPicture("DATA", "DS_CNFG", config);
    gfx::Bitmap selected(180, 267, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&selected, 0xC0C0C0);
    PutPicture("DATA", "DS_CNFGP", selected);
  }

  std::vector<std::string> PlayMain(const std::string& script, std::string_view input,
                                    std::vector<uint32_t> capture_at = {}) {
    PutScript("MAIN", "#main\n" + script);
    Start(input, std::move(capture_at));
    Play();
    return Printed();
  }
};

TEST_F(ScreensTest, PanelLeadsToTheConfigScreenAndCancelsBack) {
  const auto printed = PlayMain(
      "draw\ncall 3, 0\nprint \"back\"\nend\n",
      "100 click 250 178\n"      // settings
      "400 click 470 230\n"      // date and place display off
      "700 click 10 10 right\n"  // leaves the config screen
      "900 click 10 10 right\n");  // closes the panel
  EXPECT_EQ(printed, std::vector<std::string>{"back"});
  EXPECT_EQ(player::state.SettingsRecord[player::kOverlayDisplay], 0);
  EXPECT_EQ(game::state.system_screens.LastSystemChoice, 1);
  EXPECT_EQ(game::state.system_screens.LastConfigChoice, 5);
  EXPECT_FALSE(player::state.SystemScreenOpen);
  // The panel's place shows the scene again, exactly.
  for (int y = 147; y < 147 + 186; y += 7)
    for (int x = 225; x < 225 + 190; x += 7) ASSERT_EQ(scene::state.WindowCanvas->pixel(x, y), scene::state.SceneView->pixel(x, y));
  Stop();
  EXPECT_EQ(ReadTextFile((dir() / "FLAG0000").string())[13], 0);
}

TEST_F(ScreensTest, ConfigScreenByKeysSkipsTheOptionsInForce) {
  // Window and pad on are in force: the first keyboard stop is full screen, the next pad off.
  PlayMain("call 3, 1\nend\n", "100 key DOWN\n200 key RETURN\n300 key ESCAPE\n");
  EXPECT_EQ(player::state.SettingsRecord[player::kPadOn], 0);
  EXPECT_EQ(player::state.SettingsRecord[player::kFullScreen], 0);
  EXPECT_EQ(game::state.system_screens.LastConfigChoice, 3);
}

TEST_F(ScreensTest, ExitAnsweredNoReturnsToThePanel) {
  const auto printed = PlayMain("call 3, 0\nprint \"back\"\nend\n",
                                "100 click 250 286\n"  // exit
                                "400 click 450 320\n"  // no
                                "1200 key RETURN\n"    // the panel is back, exit highlighted: asks again
                                "1500 click 450 320\n"  // no
                                "2300 key ESCAPE\n");
  EXPECT_EQ(printed, std::vector<std::string>{"back"});
  EXPECT_EQ(game::state.system_screens.LastSystemChoice, 4);
}

TEST_F(ScreensTest, BackToTheTitleAsksOnceInThePanel) {
  const auto printed = PlayMain("call 3, 0\nprint \"not reached\"\nend\n",
                                "100 click 250 250\n"   // back to the title
                                "400 click 450 250\n");  // yes
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(tip::state.NextGameMode, 9);
  EXPECT_TRUE(port().boxes.empty());
}

TEST_F(ScreensTest, TheMessageWindowsSystemButtonOpensThePanel) {
  const auto printed = PlayMain(
      "cg_frame , , , , 0, 0, 100, 400\nselect_area 1, 600, 0, 40, 20\nselect_area 1, 600, 30, 40, 20\n一\nwrite 0, 2\nprint 1\nend\n",
      "100 click 610 40\n"        // the system button
      "800 click 10 10 right\n"   // closes the panel; the page waits on
      "1000 click 10 10\n",
      {700, 900});
  EXPECT_EQ(printed, std::vector<std::string>{"1"});
  EXPECT_EQ(Captured(700).pixel(325, 150), 0x404040u);  // the panel's face
  EXPECT_EQ(Captured(900).pixel(325, 150), Captured(900).pixel(325, 140));  // gone again
}

TEST_F(ScreensTest, OnlyADecideKeyChoosesASlot) {
  // The click that ends the page leaves its decide behind; Tab and Backspace on the save screen
  // must not take it for a choice of the highlighted slot.
  const auto printed = PlayMain("cg_frame , , , , 0, 0, 100, 400\n一\nwrite 0\nrun saved, main, 1\n#saved\nprint \"on\"\nend\n",
                                "100 click 10 10\n"
                                "400 key TAB\n"
                                "500 key BACK\n"
                                "600 key ESCAPE\n");
  EXPECT_EQ(printed, std::vector<std::string>{"on"});
  EXPECT_FALSE(std::filesystem::exists(dir() / "FLAG0001"));
}

}  // namespace
}  // namespace scenetest
