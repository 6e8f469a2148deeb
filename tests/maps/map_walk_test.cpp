// Map walking end to end: the main loop's map step under scripted keys and joystick, the step
// timing in ticks, every event kind with its label and map_event value, and followers.
#include "gfx/bmp_writer.h"
#include "maps/chip_characters.h"
#include "maps/map_state.h"
#include "maps/state.h"
#include "support/map_fixture.h"
#include "support/engine_fixture.h"

namespace mapstest {
namespace {

using maps::kFlagPassable;

class MapWalkTest : public scenetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const gfx::Bitmap base = scenetest::Filled(160, 80, 0x404040);
    PutPicture("DATA", "BASE", base);
    PutPicture("DATA", "MASKED", base);
    PutPicture("DATA", "WAKU_1", scenetest::Filled(640, 480, 0x123456));
    gfx::Bitmap sheet = scenetest::Filled(160, 280, 0xFF00FF);
    for (int n = 0; n < 20; ++n)
      for (int y = 4; y < 52; ++y)
        for (int x = 10; x < 30; ++x) sheet.set_pixel(n % 4 * 40 + x, n / 4 * 56 + y, 0x0000A0u + static_cast<uint32_t>(n));
    PutPicture("DATA", "CHR", sheet);
    // Row 5: the player starts at column 2; column 1 is blocked with event 3, column 5 is an
    // event cell (7). Cell (2, 6) is blocked without an event. A shopkeeper stands at (2, 4).
    image_.at(1, 5) = 3u << 16;
    image_.at(2, 6) = 0;
    image_.at(5, 5) = kFlagPassable | 7u << 16;
    image_.at(9, 5) = 0;
    std::ofstream(dir() / "DATA" / "TOWN.MAP", std::ios::binary) << image_.Bytes();
    PutScript("TOWN",
              "#map_event3\nprint \"bump\", map_event()\nend\n"
              "#map_event7\nprint \"arrived\", map_event()\nend\n"
              "#shop\nprint \"shop\", chr_x(0)\nend\n");
  }

  void Walk(const std::string& setup, std::string_view input, std::vector<uint32_t> captures = {}) {
    PutScript("MAIN", "#main\nmap_back TOWN, 0, 0\nchr_parts CHR, 0, , 0, 0, 2, 5, 1\n"
                      "chr_parts CHR, 5, shop, 0, 0, 2, 4, 1\n" + setup + "draw\nend\n");
    Start(input, std::move(captures));
    Play();
  }

  // The player's map x from a captured window: its body block begins 10 pixels into the
  // sprite, and the view shows the map from (20, 20) without scrolling on this 15 x 11 map.
  int PlayerX(uint32_t at) {
    const gfx::Bitmap& window = Captured(at);
    const int body_y = 20 + 5 * 40 - 16 + 30;
    for (int x = 0; x < 640; ++x) {
      const uint32_t p = window.pixel(x, body_y);
      if (p >= 0xA0 && p <= 0xB3) return x - 20 - 10;
    }
    return -1;
  }
  const maps::ChipCharacter& Player() const { return maps::state.characters.records[0]; }

  MapImage image_;
};

TEST_F(MapWalkTest, HeldRightTakesFourTicksForTheFirstCellAndTwoForEachNext) {
  // The key goes down at 1000: the step's first tick comes at once, the next ones on the
  // clock's 100 ms grid (here just after each full hundred). A capture at 50 past each hundred
  // therefore sees one tick more each time.
  std::vector<uint32_t> at{1000};
  for (uint32_t t = 1050; t <= 1650; t += 100) at.push_back(t);
  Walk("", "1000 down RIGHT\n1680 up RIGHT\n2000 close\n", at);
  // Cell 3 in four ticks (10 pixels each, the fourth ends the step and starts the next at once),
  // cells 4 and 5 in two ticks each (20 pixels); arriving on cell 5 runs its event.
  const int expected[] = {80, 100, 110, 120, 140, 160, 180, 200};
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(PlayerX(at[i]), expected[i]) << at[i];
  EXPECT_EQ(Printed(), std::vector<std::string>{"arrived7 ( 0x7 )"});
  EXPECT_EQ(maps::state.map_state.MapEventNumber, 7);
  EXPECT_EQ(Player().CellX, 5);
}

TEST_F(MapWalkTest, DashingTakesOneTickPerCell) {
  std::vector<uint32_t> at{1000, 1050, 1150};
  Walk("", "1000 down CTRL\n+0 down RIGHT\n1500 up RIGHT\n2000 close\n", at);
  const int expected[] = {80, 160, 200};
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(PlayerX(at[i]), expected[i]) << at[i];
  EXPECT_EQ(Printed(), std::vector<std::string>{"arrived7 ( 0x7 )"});
  EXPECT_GE(port().main_window_focused, 1);  // the walk takes the keys back from the shell's windows
}

TEST_F(MapWalkTest, TheJoystickWalksLikeTheKeys) {
  std::vector<uint32_t> at{1000, 1050, 1150};
  Walk("", "0 joy 32768 32768 0\n1000 joy 65535 32768 0\n1750 joy 32768 32768 0\n2000 close\n", at);
  EXPECT_EQ(PlayerX(1000), 80);
  EXPECT_EQ(PlayerX(1050), 100);
  EXPECT_EQ(PlayerX(1150), 110);
  EXPECT_EQ(Printed(), std::vector<std::string>{"arrived7 ( 0x7 )"});
}

TEST_F(MapWalkTest, BumpsEndTheWalkWithTheirLabels) {
  Walk("", "1000 down LEFT\n+1 up LEFT\n1500 down UP\n+1 up UP\n2000 down DOWN\n2500 up DOWN\n3000 close\n");
  // The bump into event 3 keeps map_event at the last arrival's number; the shopkeeper's label
  // runs in the map's script; the blocked cell below only turns the player.
  EXPECT_EQ(Printed(), (std::vector<std::string>{"bump0 ( 0x0 )", "shop2 ( 0x2 )"}));
  EXPECT_EQ(Player().CellX, 2);
  EXPECT_EQ(Player().CellY, 5);
  EXPECT_EQ(Player().Facing, 22);
}

TEST_F(MapWalkTest, AWandererBumpingIntoAnEventCellNeverEndsThePlayersBump) {
  // The wanderer at (6, 2) may only try (7, 2), a blocked cell with event 9; every other way
  // leaves its area. Its tries run in the ticks while the player pushes against the plain wall
  // below it, and must not count as the player's bump.
  image_.at(7, 2) = 9u << 16;
  std::ofstream(dir() / "DATA" / "TOWN.MAP", std::ios::binary) << image_.Bytes();
  PutScript("TOWN", "#map_event9\nprint \"wanderer\", map_event()\nend\n");
  Walk("chr_parts CHR, 9, , 0, 0, 6, 2, 1\nchr_wander 9, 6, 2, 6, 2, 7, 2\n", "1000 down DOWN\n9000 up DOWN\n9500 close\n");
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(Player().CellY, 5);
  EXPECT_EQ(Player().Facing, 22);
}

TEST_F(MapWalkTest, InFullScreenThePadHasTheKeysOnlyWhileTheWalkRuns) {
  PutPicture("DATA", "MOVE_SW1", scenetest::Filled(360, 120, 0x808080));
  PutScript("MAIN", "#main\nmap_back TOWN, 0, 0\nchr_parts CHR, 0, , 0, 0, 2, 5, 1\ndraw\nend\n");
  scenetest::WindowSetup setup{"1000 down LEFT\n+1 up LEFT\n1500 close\n"};
  setup.full_screen = 1;
  StartWindow(setup);
  game::state.BootState = 10;
  Play();
  EXPECT_EQ(Printed(), std::vector<std::string>{"bump0 ( 0x0 )"});
  // At the end of each walk (the bump's, then the one the close ends), never at their starts.
  EXPECT_EQ(port().main_window_focused, 2);
}

TEST_F(MapWalkTest, DrawWaitsForAScriptedMoveAndAHeldSkipHurriesIt) {
  PutScript("MAIN", "#main\nmap_back TOWN, 0, 0\nchr_parts CHR, 1, , 0, 0, 3, 3, 1\n"
                    "chr_move 1, , , 1, 6, 6, 6, 6\ndraw\nprint \"x\", chr_x(1)\nend\n");
  for (const bool skip : {false, true}) {
    Start(skip ? "0 down CTRL\n" : "");
    Play();
    EXPECT_EQ(Printed(), std::vector<std::string>{"x7 ( 0x7 )"}) << skip;
    // Four cells of four 100 ms ticks; skipping runs the ticks without waiting for the clock.
    // The headless host moves its clock 1 ms per idle pump, so look at the deadlines a real
    // host would sleep to.
    if (skip) {
      EXPECT_LT(Now(), 100u);
      for (const uint32_t wake : port().idle_wakes) EXPECT_LT(wake, 20u);
    } else {
      EXPECT_GE(Now(), 1500u);
    }
  }
}

TEST_F(MapWalkTest, InFullScreenThePadHasTheKeysAgainAfterTheSystemAndSlotScreens) {
  PutPicture("DATA", "MOVE_SW1", scenetest::Filled(360, 120, 0x808080));
  PutPicture("DATA", "DS_SYST", scenetest::Filled(600, 186, 0x404040));
  PutPicture("DATA", "DS_SYSYN", scenetest::Filled(300, 94, 0x505050));
  PutScript("MAIN", "#main\nmap_back TOWN, 0, 0\nchr_parts CHR, 0, , 0, 0, 2, 5, 1\ndraw\nend\n");
  // The joystick's system-screen button opens the panel on the map, Escape closes it; F5 opens
  // the save screen, Escape closes it.
  scenetest::WindowSetup setup{"0 joy 32768 32768 0\n1000 joy 32768 32768 0x8\n1100 joy 32768 32768 0\n"
                               "1500 key ESCAPE\n2000 key F5\n2500 key ESCAPE\n3000 close\n"};
  setup.full_screen = 1;
  StartWindow(setup);
  game::state.BootState = 10;
  Play();
  // The pad at the walk's start and after each screen; the game window for the save screen and
  // at the walk's end.
  EXPECT_EQ(port().pad_focused, 3);
  EXPECT_EQ(port().main_window_focused, 2);
}

TEST_F(MapWalkTest, ADiagonalDoesNotMove) {
  Walk("", "1000 down UP\n+0 down LEFT\n1800 close\n");
  EXPECT_EQ(Player().CellX, 2);
  EXPECT_EQ(Player().CellY, 5);
  EXPECT_TRUE(Printed().empty());
}

TEST_F(MapWalkTest, FollowersTrailInAChainAndNeverBlock) {
  // Two followers stand right of the player, in its way: group members never block it.
  Walk("chr_parts CHR, 1, , 0, 0, 3, 5, 1\nchr_parts CHR, 2, , 0, 0, 4, 5, 1\nchr_group 1, 2\n",
       "1000 down RIGHT\n1680 up RIGHT\n3000 close\n");
  EXPECT_EQ(Printed(), std::vector<std::string>{"arrived7 ( 0x7 )"});
  EXPECT_EQ(Player().CellX, 5);
  const maps::ChipCharacter* first = maps::FindCharacter(1);
  const maps::ChipCharacter* second = maps::FindCharacter(2);
  ASSERT_TRUE(first && second);
  // Each took the cell the one ahead of it was leaving.
  EXPECT_EQ(first->CellX, 4);
  EXPECT_EQ(second->CellX, 3);
}

TEST_F(MapWalkTest, AWalkWithoutAPlacedPlayerDoesNotStart) {
  PutScript("MAIN", "#main\nmap_back TOWN, 0, 0\nchr_parts CHR, 0\ndraw\nend\n");
  Start("5000 close\n");
  Play();
  EXPECT_LT(Now(), 5000u);  // the program ended with its message instead of walking
}

}  // namespace
}  // namespace mapstest
