// The menu bar's model: enabled states and checks as each menu drops down, and what the commands
// do to the settings record, the display mode and the menu bar.
#include "app/menu_commands.h"
#include "app/shell_fixture.h"
#include "game/state.h"
#include "host/display.h"
#include "host/state.h"
#include "maps/state.h"
#include "player/state.h"
#include "tip/state.h"

namespace {

using shelltest::ShellTest;

// Save needs boot state 10, save allowed and no system screen. Load needs state 10 and no system
// screen, and back to title needs only state 10. States 9 and 2 disable all three items.
TEST_F(ShellTest, GameMenuEnablesItsItemsByTheStateAsItDropsDown) {
  struct Case {
    int boot_state;
    bool save_allowed, system_screen;
    bool save, load, title;
  };
  const Case cases[] = {
      {10, true, false, true, true, true},   {10, false, false, false, true, true},
      {10, true, true, false, false, true},  {9, true, false, false, false, false},
      {2, false, false, false, false, false},
  };
  Start();
  for (const Case& c : cases) {
    game::state.BootState = c.boot_state;
    maps::state.SaveAllowed = c.save_allowed;
    player::state.SystemScreenOpen = c.system_screen;
    app::MenuDropDown("MenuGame");
    // Streaming the inputs names the failing row.
    EXPECT_EQ(Item("MGsave").enabled, c.save) << c.boot_state << c.save_allowed << c.system_screen;
    EXPECT_EQ(Item("MGload").enabled, c.load) << c.boot_state << c.save_allowed << c.system_screen;
    EXPECT_EQ(Item("MGtitl").enabled, c.title) << c.boot_state;
  }
}

// Window mode is checked because the full-screen byte is 0, and the overlay's off item because its
// byte is 0. The effects pair stays unchecked even though its byte is 1, because MSefct is left
// disabled.
TEST_F(ShellTest, SettingsMenuChecksItsPairsFromTheRecordUnderEnabledParentsOnly) {
  Start();
  Item("MSvoic").enabled = true;  // as with a wave output
  player::state.SettingsRecord[player::kFullScreen] = 0;
  player::state.SettingsRecord[player::kPadOn] = 1;
  player::state.SettingsRecord[player::kOverlayDisplay] = 0;
  player::state.SettingsRecord[player::kVoiceOn] = 0;
  player::state.SettingsRecord[player::kEffectsOn] = 1;  // its parent stays disabled
  app::MenuDropDown("MenuSett");
  const std::pair<const char*, bool> checks[] = {
      {"MSMwin", true}, {"MSMful", false}, {"MSConn", true},  {"MSCoff", false},
      {"MSIonn", false}, {"MSIoff", true}, {"MSVonn", false}, {"MSVoff", true},
      {"MSEonn", false}, {"MSEoff", false}};
  for (const auto& [name, checked] : checks) EXPECT_EQ(Item(name).checked, checked) << name;
}

// Each case sets the byte to before, invokes the item and expects after; the overlay's on command
// writes 3 where the other on commands write 1.
TEST_F(ShellTest, CommandsSetTheirRecordBytes) {
  struct Case {
    const char* item;
    int offset;
    int before, after;
  };
  const Case cases[] = {{"MSIonn", player::kOverlayDisplay, 0, 3}, {"MSIoff", player::kOverlayDisplay, 3, 0},
                        {"MSConn", player::kPadOn, 0, 1},          {"MSCoff", player::kPadOn, 1, 0},
                        {"MSVonn", player::kVoiceOn, 0, 1},        {"MSVoff", player::kVoiceOn, 1, 0},
                        {"MSEonn", player::kEffectsOn, 0, 1},      {"MSSoff", player::kBgmOn, 1, 0}};
  Start();
  // The parents are enabled because items under a disabled menu do nothing.
  for (const char* parent : {"MSvoic", "MSefct", "MSmusi"}) Item(parent).enabled = true;
  for (const Case& c : cases) {
    player::state.SettingsRecord[c.offset] = static_cast<uint8_t>(c.before);
    app::InvokeMenuItem(c.item);
    EXPECT_EQ(Record(c.offset), c.after) << c.item;
  }
}

TEST_F(ShellTest, ItemsUnderADisabledMenuDoNothing) {
  Start();
  player::state.SettingsRecord[player::kVoiceOn] = 1;
  app::InvokeMenuItem("MSVoff");  // "音声" is disabled without a wave output
  EXPECT_EQ(Record(player::kVoiceOn), 1);
  // With boot state 9, back to title is disabled, so the scene is not aborted.
  game::state.BootState = 9;
  app::InvokeMenuItem("MGtitl");
  EXPECT_FALSE(tip::state.SceneAbort);
}

// Going full screen sets mode 1 and hides the menu bar. A second full-screen command changes
// nothing, and windowed mode brings the bar back.
TEST_F(ShellTest, DisplayModeCommandsSwitchOnceAndMoveTheMenuBar) {
  Start();
  ASSERT_EQ(host::state.DisplayMode, 0);
  app::InvokeMenuItem("MSMful");
  EXPECT_EQ(Record(player::kFullScreen), 1);
  EXPECT_EQ(host::state.DisplayMode, 1);
  EXPECT_TRUE(port().full_screen());
  EXPECT_FALSE(host::state.MenuBarShown);
  app::InvokeMenuItem("MSMful");  // already full screen: nothing
  EXPECT_EQ(host::state.DisplayMode, 1);
  app::InvokeMenuItem("MSMwin");
  EXPECT_EQ(Record(player::kFullScreen), 0);
  EXPECT_EQ(host::state.DisplayMode, 0);
  EXPECT_FALSE(port().full_screen());
  EXPECT_TRUE(host::state.MenuBarShown);
  app::ToggleDisplayMode();  // Alt+Enter
  EXPECT_EQ(host::state.DisplayMode, 1);
}

TEST_F(ShellTest, SmallDesktopForcesFullScreenAndDisablesTheModeMenu) {
  player::state.SettingsRecord[player::kFullScreen] = 0;
  // A 640 by 480 desktop forces full screen with mode -1 and disables the mode menu; neither the
  // windowed command nor the toggle can leave it.
  Start(640, 480);
  EXPECT_EQ(host::state.DisplayMode, -1);
  EXPECT_FALSE(Item("MSmode").enabled);
  EXPECT_TRUE(port().full_screen());
  app::InvokeMenuItem("MSMwin");
  app::ToggleDisplayMode();
  EXPECT_EQ(host::state.DisplayMode, -1);
  EXPECT_TRUE(port().full_screen());
}

TEST_F(ShellTest, CommandLineModeOverridesTheRecordForTheRun) {
  // The fourth argument of Start asks for full screen for this run, whatever the record holds.
  Start(1920, 1080, {}, 1);
  EXPECT_EQ(host::state.DisplayMode, 1);
  EXPECT_TRUE(port().full_screen());
  EXPECT_FALSE(host::state.MenuBarShown);
}

TEST_F(ShellTest, FullScreenBarShowsInTheTopRowsAndHidesOnTheNextMove) {
  Start(1920, 1080, {}, 1);
  game::state.BootState = 10;
  // In full screen with boot state 10, a pointer at row 100 leaves the bar hidden, row 3 shows it,
  // and the next move hides it again. With the system screen open, even row 0 does not show it.
  app::MenuBarPointer(100);
  EXPECT_FALSE(host::state.MenuBarShown);
  app::MenuBarPointer(3);
  EXPECT_TRUE(host::state.MenuBarShown);
  app::MenuBarPointer(2);
  EXPECT_FALSE(host::state.MenuBarShown);
  player::state.SystemScreenOpen = true;
  app::MenuBarPointer(0);
  EXPECT_FALSE(host::state.MenuBarShown);
}

TEST_F(ShellTest, BackToTitleAsksAndThenAbortsTheScene) {
  Start();
  game::state.BootState = 10;
  // Back to title asks first. Afterwards the scene is aborted toward game mode 9, no modal is left
  // open and the application is active.
  app::InvokeMenuItem("MGtitl");
  EXPECT_TRUE(tip::state.SceneAbort);
  EXPECT_EQ(tip::state.NextGameMode, 9);
  EXPECT_FALSE(host::state.ModalOpen);
  EXPECT_TRUE(host::state.AppActive);
}

}  // namespace
