// The move-cursor pad: where it goes on the desktop, and its buttons as the player input sees
// them.
#include "app/menu_commands.h"
#include "app/pad_placement.h"
#include "app/pad_window.h"
#include "app/shell_fixture.h"
#include "host/state.h"
#include "player/input.h"
#include "host/shell_windows.h"
#include "host/timing.h"
#include "host/window.h"
#include "player/state.h"

namespace {

using shelltest::ShellTest;

TEST(PadPlacementTest, PlacesThePadByTheRoomOnTheDesktop) {
  struct Case {
    const char* what;
    int screen_w, screen_h;
    app::PadLayout before;
    int placement, pad_x, pad_y, main_x;
  };
  const int menu = 20;
  // Rects are x, y, width, height. With room beside, the pad sits at the window's right edge, 640
  // + 640 = 1280, with its bottom level with the window's: 300 + 500 - 120 = 680. A pair 760 wide
  // on an 800 desktop is centred, main at (800 - 760) / 2 = 20 and pad at 660. At 700 wide the pad
  // goes to 700 - 120 = 580 with placement 1. A pad below the screen rises to 1080 - 120 = 960.
  // One dragged above the bar drops to the bar's height.
  const Case cases[] = {
      {"room beside", 1920, 1080, {-1, {0, 0, 120, 120}, {640, 300, 640, 500}}, 2, 1280, 680, 640},
      {"pair centred", 800, 600, {-1, {0, 0, 120, 120}, {150, 50, 640, 500}}, 2, 660, 430, 20},
      {"too narrow for both", 700, 600, {-1, {0, 0, 120, 120}, {30, 50, 640, 500}}, 1, 580, 430, 0},
      {"as wide as the window", 640, 480, {-1, {0, 0, 120, 120}, {0, 0, 640, 480}}, 0, 520, 360, 0},
      {"below the screen", 1920, 1080, {-1, {0, 0, 120, 120}, {0, 900, 640, 500}}, 2, 640, 960, 0},
      {"dragged above the bar", 640, 480, {0, {100, 5, 120, 120}, {0, 0, 640, 480}}, 0, 100, menu, 0},
      {"placed stays", 1920, 1080, {2, {900, 40, 120, 120}, {640, 300, 640, 500}}, 2, 900, 40, 640},
  };
  for (const Case& c : cases) {
    app::PadLayout after = app::PlacePad(c.screen_w, c.screen_h, c.before, menu);
    EXPECT_EQ(after.placement, c.placement) << c.what;
    EXPECT_EQ(after.pad.x, c.pad_x) << c.what;
    EXPECT_EQ(after.pad.y, c.pad_y) << c.what;
    EXPECT_EQ(after.main.x, c.main_x) << c.what;
  }
}

TEST_F(ShellTest, PadShowsAtTheFirstPaintWhenOnAndBesideTheWindow) {
  PutPadPicture();
  player::state.SettingsRecord[player::kPadOn] = 1;
  Start(1920, 1080);
  const host::ShellWindow& pad = host::GetShellWindow(host::ShellWindowKind::Pad);
  EXPECT_TRUE(pad.visible);
  EXPECT_EQ(app::PadCurrentLayout().placement, 2);
  EXPECT_EQ(pad.x, 640 + 640);  // the window is centred: (1920 - 640) / 2
  EXPECT_TRUE(Item("MSConn").checked);
  app::InvokeMenuItem("MSCoff");
  EXPECT_FALSE(pad.visible);
  host::handlers.ShellClose(static_cast<int>(host::ShellWindowKind::Pad));  // closing the pad
  EXPECT_TRUE(host::state.QuitRequested);  // asked the main window's question, answered yes
}

TEST_F(ShellTest, WithoutItsPictureThePadNeverShows) {
  player::state.SettingsRecord[player::kPadOn] = 1;
  Start();
  EXPECT_FALSE(host::GetShellWindow(host::ShellWindowKind::Pad).visible);
  // Without its picture the pad gets no button areas.
  EXPECT_EQ(player::state.Pad.areas, nullptr);
  app::InvokeMenuItem("MSCoff");
  app::InvokeMenuItem("MSConn");
  EXPECT_FALSE(host::GetShellWindow(host::ShellWindowKind::Pad).visible);
}

TEST_F(ShellTest, ScriptedPadLineHoldsADirectionForItsTime) {
  PutPadPicture();
  player::state.SettingsRecord[player::kPadOn] = 1;
  // Each script line holds a direction from its time for its duration: 6 from 10 ms to 60, and 8
  // from 100 to 120. The first entry is logged at 1 ms because last starts at -1, so the first
  // poll is recorded.
  Start(1920, 1080, "10 pad 6 50\n100 pad 8 20\n");
  ASSERT_NE(player::pad_services.SetEnabled, nullptr);
  player::pad_services.SetEnabled(true);  // as map mode does
  std::vector<std::pair<uint32_t, int>> seen;
  int last = -1;
  while (host::NowMs() < 140) {
    host::IdlePump();
    int direction = player::DirectionPoll();
    if (direction != last) seen.emplace_back(host::NowMs(), direction);
    last = direction;
  }
  std::vector<std::pair<uint32_t, int>> expected = {{1, 0}, {10, 6}, {60, 0}, {100, 8}, {120, 0}};
  EXPECT_EQ(seen, expected);
  player::pad_services.SetEnabled(false);
  // Once disabled, the pad shows the no-entry cursor.
  EXPECT_TRUE(host::GetShellWindow(host::ShellWindowKind::Pad).no_entry_cursor);
}

TEST_F(ShellTest, PadDrawsPressedAndNormalFaces) {
  PutPadPicture();
  player::state.SettingsRecord[player::kPadOn] = 1;
  Start();
  const gfx::Bitmap* client = host::GetShellWindow(host::ShellWindowKind::Pad).picture;
  ASSERT_NE(client, nullptr);
  // Reads the first byte of pixel x in rows of 3 bytes per pixel. Pressing button 2 turns point
  // 60, 100 from 0x40 to 0xC0 until it is drawn released.
  auto grey = [client](int x, int y) { return client->row(y)[3 * x]; };
  EXPECT_EQ(grey(60, 100), 0x40);
  player::pad_services.Draw(true, 2);
  EXPECT_EQ(grey(60, 100), 0xC0);
  EXPECT_EQ(grey(20, 60), 0x40);  // the left button stays normal
  player::pad_services.Draw(false, 2);
  EXPECT_EQ(grey(60, 100), 0x40);
}

}  // namespace
