// The message window: pages that wait for a click or a key, skipping with Ctrl and Tab, the
// hide mode, the voice replay request, the window's buttons, the page marker, the write modes
// and the text attributes.
#include "scene/message_window.h"

#include "host/state.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "gfx/fills.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "scene/menus.h"
#include "scene/talking.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kFrameColour = 0x303030;
constexpr uint32_t kBaseColour = 0xFF0000;  // SceneBase as created
constexpr int kFrameX = 20, kFrameY = 380;
const char* kFrame = "cg_frame FRAME, -1, , , 20, 380, 40, 390, 40, 410, 40, 430\n";

using Lines = std::vector<std::string>;

class MessageWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gfx::Bitmap frame(600, 90, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&frame, kFrameColour);
    PutPicture("DATA", "FRAME", frame);
  }

  // Plays MAIN.TIP with the scripted input; answers what it printed.
  Lines PlayMain(const std::string& script, std::string_view input = {}, std::vector<uint32_t> capture_at = {}) {
    PutScript("MAIN", "#main\n" + script);
    Start(input, std::move(capture_at));
    Play();
    return Printed();
  }

  static uint32_t FramePixel(const gfx::Bitmap& window) { return window.pixel(kFrameX + 590, kFrameY + 80); }
  static int CountColour(const gfx::Bitmap& window, int x, int y, int w, int h, uint32_t colour) {
    int count = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) count += window.pixel(px, py) == colour;
    return count;
  }
};

TEST_F(MessageWindowTest, PagesWaitForAClickOrAKey) {
  const Lines printed = PlayMain(std::string(kFrame) +
                                     "一ページ目\n"
                                     "write\n"
                                     "print a\n"
                                     "二ページ目\n"
                                     "write 0, 0\n"
                                     "print b\n"
                                     "end\n",
                                 "500 click 5 5\n1000 key RETURN\n", {499, 501, 999});
  EXPECT_EQ(printed, (Lines{"a", "b"}));
  EXPECT_GE(Now(), 1000u);
  EXPECT_EQ(FramePixel(Captured(499)), kFrameColour);
  EXPECT_EQ(Captured(499).pixel(300, 100), 0u);  // only the frame's rectangle is shown
  EXPECT_EQ(FramePixel(Captured(501)), kFrameColour);     // after 1: the empty frame stays
  EXPECT_GT(CountColour(Captured(999), 40, 380, 100, 16, 0xFFFFFF), 20);  // the second page
  EXPECT_EQ(FramePixel(*scene::state.WindowCanvas), kBaseColour);  // after 0: the view restored from SceneBase
}

TEST_F(MessageWindowTest, CtrlHeldAndTabSkipPagesAndAnyKeyEndsSkipping) {
  const std::string pages =
      "一\nwrite\nprint 1\n二\nwrite\nprint 2\n三\nwrite\nprint 3\n四\nwrite\nprint 4\nend\n";
  // Ctrl held: each page stays about 50 ms.
  PlayMain(std::string(kFrame) + pages, "100 down CONTROL\n+400 up CONTROL\n+1000 click 1 1\n");
  EXPECT_LT(Now(), 400u);
  EXPECT_EQ(Printed().size(), 4u);

  // Tab: skip mode until a key ends it; the last page then waits for the click.
  const Lines printed = PlayMain(std::string(kFrame) + pages, "100 key TAB\n+120 key A\n+1000 click 1 1\n");
  EXPECT_EQ(printed, (Lines{"1", "2", "3", "4"}));
  EXPECT_EQ(Now(), 1220u + 0) << "the fourth page waited for the click";
  EXPECT_EQ(host::state.SkipMode, 0);
}

TEST_F(MessageWindowTest, RightClickHidesTheWindowUntilTheNextInput) {
  scene::voice_channel.replay = [](bool loop) { host::DebugAppend(loop ? "replay loop" : "replay once"); };
  const Lines printed = PlayMain(std::string(kFrame) + "文\nwrite\nprint done\nend\n",
                                 "100 key BACK\n"     // replay once, the wait goes on
                                 "200 click 5 5 right\n"  // hidden
                                 "300 key BACK\n"     // replay in a loop, still hidden
                                 "400 click 5 5\n"        // shown again, the wait goes on
                                 "600 click 5 5\n",
                                 {150, 250, 350, 450});
  scene::voice_channel = {};
  EXPECT_EQ(printed, (Lines{"replay once", "replay loop", "done"}));
  EXPECT_GE(Now(), 600u);
  EXPECT_EQ(FramePixel(Captured(150)), kFrameColour);
  EXPECT_EQ(FramePixel(Captured(250)), kBaseColour);
  EXPECT_EQ(FramePixel(Captured(350)), kBaseColour);
  EXPECT_EQ(FramePixel(Captured(450)), kFrameColour);
}

TEST_F(MessageWindowTest, TheFirstTwoAreasAreTheSkipAndSystemButtons) {
  static int system_screens = 0;
  system_screens = 0;
  PutScript("MAIN",
            "#main\n" + std::string(kFrame) +
                "select_area 1, 600, 0, 40, 20\n"
                "select_area 1, 600, 30, 40, 20\n"
                "一\nwrite 0, 2\nprint 1\n二\nwrite 0, 2\nprint 2\n三\nwrite\nprint 3\nend\n");
  Start("100 click 610 40\n"   // the system button: the wait goes on
        "500 click 610 10\n"   // the skip button: skipping from now on
        "2000 click 1 1\n");
  player::HotKeys.SystemScreen = [] { ++system_screens; };
  Play();
  EXPECT_EQ(Printed(), (Lines{"1", "2", "3"}));
  EXPECT_EQ(system_screens, 1);
  EXPECT_LT(Now(), 1000u);
}

TEST_F(MessageWindowTest, ThePageMarkerBlinksAfterTheLastLine) {
  // No frame picture: the text goes straight onto the scene. The marker follows "ＡＢ" (2
  // full-width characters, 32 pixels at the standard height even at size 24).
  PlayMain("cg_frame , , , , 0, 0, 100, 200\ncolor 0x0000FF, -1, 24\nＡＢ\nwrite 1\nend\n", "2000 click 1 1\n",
           {200, 600, 1000});
  const int mx = 100 + 32, my = 200;
  EXPECT_GT(CountColour(Captured(200), mx, my, 16, 16, 0xFFFFFF), 20);
  EXPECT_EQ(CountColour(Captured(600), mx, my, 16, 16, 0xFFFFFF), 0);
  EXPECT_GT(CountColour(Captured(600), mx, my, 16, 16, 0x000000), 20);
  EXPECT_GT(CountColour(Captured(1000), mx, my, 16, 16, 0xFFFFFF), 20);
  EXPECT_EQ(CountColour(*scene::state.WindowCanvas, mx, my, 16, 16, 0x000000), 0);  // erased
}

// Line positions at the end of the int range once overflowed in the shadow's offset and the
// marker's place after the line; such text lies far off the window and shows nothing.
TEST_F(MessageWindowTest, LinesAtTheEndsOfTheIntRangeDrawNothing) {
  const Lines printed = PlayMain("cg_frame , , , , 0, 0, 2147483647, 10, -2147483648, 2147483647\n"
                                 "ＡＢ\nＣＤ\nwrite 1\nprint done\nend\n",
                                 "500 click 1 1\n");
  EXPECT_EQ(printed, Lines{"done"});
  EXPECT_EQ(CountColour(*scene::state.WindowCanvas, 0, 0, 640, 480, 0xFFFFFF), 0);
}

TEST_F(MessageWindowTest, WriteModesAndWhatStaysOnScreen) {
  // 2: shown without waiting, the text stays; 3: drawn into SceneView only.
  PlayMain("cg_frame , , , , 0, 0, 10, 10\n表示\nwrite 2, 2\nprint a\n画面だけ\nwrite 3, 0\nprint b\nend\n", {},
           {});
  EXPECT_EQ(Printed(), (Lines{"a", "b"}));
  EXPECT_EQ(Now(), 0u) << "no wait";
  EXPECT_GT(CountColour(*scene::state.WindowCanvas, 10, 10, 40, 16, 0xFFFFFF), 20);  // "表示"
  EXPECT_EQ(CountColour(*scene::state.WindowCanvas, 52, 10, 20, 16, 0xFFFFFF), 0);
  EXPECT_GT(CountColour(*scene::state.SceneView, 52, 10, 20, 16, 0xFFFFFF), 10);  // "画面だけ" is longer
}

TEST_F(MessageWindowTest, TextAttributesShadowsAndSizes) {
  PutScript("MAIN", "#main\ncg_frame , , , , 0, 0, 10, 10, 10, 100\ncolor -1, 0xFF, 20\n大きい\ncolor 0xFF0000, -1\n普通\nwrite 3\nend\n");
  Start();
  Play();
  const gfx::Bitmap& view = *scene::state.SceneView;
  EXPECT_GT(CountColour(view, 10, 10, 40, 22, 0xFFFFFF), 20);
  EXPECT_GT(CountColour(view, 12, 11, 40, 22, 0x3F3F3F), 10);  // the standard shadow, 2 right and 1 down
  EXPECT_EQ(CountColour(view, 10, 10, 40, 22, 0x0000FF), 0);    // the second colour was ignored
  EXPECT_GT(CountColour(view, 10, 100, 40, 16, 0xFF0000), 10);
  EXPECT_EQ(CountColour(view, 10, 100, 40, 18, 0x3F3F3F), 0);
  EXPECT_EQ(CountColour(view, 10, 30, 40, 8, 0xFFFFFF), 0) << "size 20 text ends within 20 rows";
}

TEST_F(MessageWindowTest, StatementErrors) {
  struct Case {
    std::string script;
    int error;
  };
  std::string pairs39, pairs40;
  for (int i = 0; i < 39; ++i) pairs39 += ", 0, " + std::to_string(i * 10);
  pairs40 = pairs39 + ", 0, 400";
  const Case cases[] = {
      {"cg_frame , , , , 0, 0, 10, 10\n一\n二\nwrite 2\n", 251},
      {"cg_frame , , , , 0, 0, 10, 10\nwrite 2\n", 250},
      {"cg_frame , , , , 0, 0, 10, 10\n一\nwrite 1, 0, 50\n", 23},
      {"cg_frame , , , , 0, 0, 10, 10\n一\nwrite 4\n", 23},
      {"cg_frame , , , , 0, 0\n", 12},
      {"cg_frame , , , , 0, 0" + pairs39 + "\n", 0},
      {"cg_frame , , , , 0, 0" + pairs40 + "\n", 12},
      {"cg_frame , , , , 0, 0, 10\n", 12},
      {"cg_frame NOSUCH, , , , 0, 0, 10, 10\n", 103},
      {"cg_frame FRAME, 5, 5, , 0, 0, 10, 10\n", 23},
      {"cg_frame FRAME, -1, 5, 300, 0, 0, 10, 10\n", 23},
      {"cg_frame FRAME, -1, -1, 300, 0, 0, 10, 10\n", 0},
      {"cg_frame FRAME, , , , 640, 0, 10, 10\n", 23},
      {"color 0x1000000\n", 23},
      {"color , , 7\n", 23},
  };
  for (const Case& c : cases) {
    PlayMain(c.script + "end\n");
    EXPECT_EQ(tip::state.TipError, c.error) << c.script;
  }
  // Nothing was drawn for the page that had too many lines.
  PlayMain("cg_frame , , , , 0, 0, 10, 10\n一\n二\nwrite 2\n");
  EXPECT_EQ(CountColour(*scene::state.SceneView, 0, 0, 100, 30, 0xFFFFFF), 0);
}

}  // namespace
}  // namespace scenetest
