// Chip characters: the statements' parameter rules and errors, records and shared sheets, the
// tick arithmetic of steps, animations, move lists, wandering and blocking.
#include <cstring>

#include "host/random.h"
#include "host/state.h"
#include "maps/character_motion.h"
#include "maps/character_sheets.h"
#include "maps/chip_characters.h"
#include "maps/map_file.h"
#include "maps/state.h"
#include "support/map_fixture.h"
#include "tip/state.h"

namespace mapstest {
namespace {

// Each test starts on a freshly written map named TEST whose cell (5,5) is marked blocked with
// event 3, loaded before the test body runs.
class ChipCharacterTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    MapImage image;
    image.at(5, 5) = 3u << 16;  // blocked, event 3
    WriteMap("TEST", image);
    ASSERT_TRUE(maps::LoadMap("TEST"));
  }
  // Dereferences the lookup directly, so the id must already be defined.
  maps::ChipCharacter& Record(int id) { return *maps::FindCharacter(id); }
  // Runs lines and answers the script error (0 when none).
  int Error(const std::string& lines) {
    RunLines(lines);
    // The code is read before clearing, and clearing lets the next lines run as if nothing had
    // failed.
    const int error = tip::state.TipError;
    tip::ClearError();
    host::state.QuitRequested = false;  // the error report closes the program
    return error;
  }
  // Each call with true counts as one character tick, which the tests use to advance steps and
  // animations frame by frame.
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) maps::TimeStep(true);
  }
};

TEST_F(ChipCharacterTest, StatementErrors) {
  struct Case {
    const char* lines;
    int error;
  };
  const Case cases[] = {
      {"chr_parts CHR, 256", 23},
      {"chr_parts CHR, 1, , 0, 0, 2, 2", 12},  // column and row without a frame
      {"chr_parts CHR, 1, , 0, 0, 15, 2, 1", 23},
      {"chr_parts NOSUCH, 1", 103},
      {"chr_stand 9", 192},
      {"chr_parts CHR, 1\nchr_stand 1", 23},  // never moved: facing 0
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_anime 1", 12},
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_anime 1, , , 1, 99", 23},
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_anime 1, , , 1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1,,1", 12},
      {"chr_parts CHR, 1\nchr_anime 1, , , 1", 23},  // off the map
      {"chr_parts CHR, 1\nchr_walk 1, 10, 1, 2, 3, 4, 5", 23},
      {"chr_parts CHR, 1\nchr_walk 1, 2, 1, 2, 3, 4", 12},
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 1, 2, 2, 6, -1", 14},
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 91, -1", 14},  // never steps
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 2, -2", 12},   // loops past itself
      {"chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 99", 12},
      {"chr_parts CHR, 1\nchr_wander 1, 2, 2, 2, 2, 2, 2", 12},
      {"chr_parts CHR, 1\nchr_wander 1, 2, 2, 3, 2, 1, 2", 12},
      {"chr_parts CHR, 1\nchr_wander 1, 2, 2, 1, 1, 15, 3", 23},
      {"chr_parts CHR, 0\nchr_group 0", 192},
      {"chr_group 4", 192},
      {"chr_delete 256", 23},
      {"chr_parts CHR, 1\nchr_delete 1, 2", 192},
  };
  // chr_delete with no argument clears every character but the player, so each case starts from
  // the same table.
  for (const Case& c : cases) {
    EXPECT_EQ(Error(c.lines), c.error) << c.lines;
    RunLines("chr_delete");
  }
  std::string too_many = "chr_parts CHR, 0\n";
  // The player (id 0) and ids 1 to 32 make 33 definitions; the last one fails with 191 and the
  // count stays at 32.
  for (int id = 1; id <= 32; ++id) too_many += "chr_parts CHR, " + std::to_string(id) + "\n";
  EXPECT_EQ(Error(too_many), 191);
  EXPECT_EQ(maps::state.characters.CharacterCount, 32);
}

TEST_F(ChipCharacterTest, DefinitionsKeepThePlayersRecordAndPendingOnes) {
  ASSERT_EQ(Error("chr_parts CHR, 0, , 0, 0, 1, 1, 1\n"
                  "chr_parts CHR, 3, , 0, 0, 2, 1, 1\n"
                  "chr_parts CHR, 4, , 0, 0, 3, 1, 1"),
            0);
  EXPECT_EQ(maps::state.characters.CharacterCount, 3);
  EXPECT_EQ(maps::state.characters.records[0].Id, 0);
  EXPECT_EQ(maps::state.characters.records[1].Id, 3);  // both still pending, neither overwritten
  EXPECT_EQ(maps::state.characters.records[2].Id, 4);
  // All three records name the same sheet file, so one sheet slot serves them with a use count of
  // 3.
  EXPECT_EQ(maps::state.character_sheets.slots[0].UseCount, 3);
  RunLines("chr_delete");
  EXPECT_EQ(maps::state.characters.CharacterCount, 1);  // the player stays defined, idle and off the map
  EXPECT_EQ(maps::state.characters.records[0].Id, 0);
  EXPECT_EQ(maps::state.characters.records[0].CellX, -1);
  ASSERT_EQ(Error("chr_parts CHR, 5"), 0);
  // The freed record 1 is reused for the next definition, while record 0 stays with the player.
  EXPECT_EQ(maps::FindCharacter(5), &maps::state.characters.records[1]);
  EXPECT_EQ(maps::state.characters.records[0].Id, 0);
}

TEST_F(ChipCharacterTest, SharedSheetsStayWhileOneUserRemains) {
  // The second definition names the sheet in lower case yet shares slot 0, so after deleting
  // character 1 the count drops to 1 and the picture stays.
  ASSERT_EQ(Error("chr_parts CHR, 1, , 0, 0, 1, 1, 1\nchr_parts chr, 2, , 0, 0, 2, 1, 1\nchr_delete 1"), 0);
  EXPECT_EQ(maps::state.character_sheets.slots[0].UseCount, 1);
  EXPECT_FALSE(maps::state.character_sheets.slots[0].picture.empty());
  EXPECT_EQ(maps::FindCharacter(1), nullptr);
  ASSERT_EQ(Error("chr_delete 2"), 0);
  EXPECT_TRUE(maps::state.character_sheets.slots[0].picture.empty());
}

TEST_F(ChipCharacterTest, StepsOfThreeTicksMoveThirteenThirteenFourteen) {
  // The character starts on cell (2,2), 80 pixels in with 40-pixel cells; a step splits those 40
  // pixels as 13, 13 and 14 over three ticks, the first taken by the start pass.
  ASSERT_EQ(Error("chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 93, 6"), 0);
  maps::ChipCharacter& c = Record(1);
  EXPECT_EQ(c.State, maps::kStatePending);  // chr_moving answers 10 until the start pass
  EXPECT_EQ(c.StartState, maps::kStateMoving);
  maps::StartPass();
  EXPECT_EQ(c.PixelX, 80 + 13);
  EXPECT_EQ(c.CellX, 3);  // the cell changes as the step begins
  EXPECT_EQ(c.PrevCellX, 2);
  EXPECT_EQ(c.Facing, 6);
  Ticks(1);
  EXPECT_EQ(c.PixelX, 80 + 26);
  Ticks(1);
  // 80 + 13 + 13 + 14 = 120, the left edge of cell 3.
  EXPECT_EQ(c.PixelX, 120);
  EXPECT_EQ(c.FrameX, 80);  // the walking cycle's third frame of "right" (frame 18)
  Ticks(1);
  EXPECT_EQ(c.State, maps::kStateStanding);
  // Frames sit four to a row in 40-pixel columns: frame 18 is in column 2 (x 80) and frame 3 in
  // column 3 (x 120).
  EXPECT_EQ(c.FrameX, 120);  // standing right: frame 3
}

TEST_F(ChipCharacterTest, ALoopingMoveListRepeatsForEver) {
  // The loop code ends the list: what follows it on the line is not read.
  ASSERT_EQ(Error("chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 2, 2, 6, -1, 8, 99"), 0);
  const maps::ChipCharacter& c = Record(1);
  // The items 2, 2, 6 and -1 make the length of 4; the 8 and 99 after the loop code are not
  // counted.
  EXPECT_EQ(c.MoveLength, 4);
  maps::StartPass();
  // 2 moves down a row and 6 right a column, so two rounds from (2,2) reach (4,6) with the last
  // step still under way.
  Ticks(4 * 3 * 2 - 1);  // two rounds of three cells, four ticks each
  EXPECT_EQ(c.CellX, 4);
  EXPECT_EQ(c.CellY, 6);
  EXPECT_EQ(c.State, maps::kStateMoving);
}

TEST_F(ChipCharacterTest, AnAnimationEndingOnHoldShowsTheOtherFramesOnceAndLeaves) {
  ASSERT_EQ(Error("chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_anime 1, , , 5, 100, 6, 200, 7, 9999"), 0);
  maps::StartPass();
  const maps::ChipCharacter& c = Record(1);
  // Frame numbers count from 1, four to a row, so frame 5 is the first column of the second row,
  // at y 56.
  EXPECT_EQ(c.FrameX, 0);  // frame number 5: frame 4, the second row
  EXPECT_EQ(c.FrameY, 56);
  Ticks(1);
  EXPECT_EQ(c.FrameX, 40);
  Ticks(1);
  EXPECT_EQ(c.FrameX, 40);  // 200 ms
  Ticks(1);
  // After frame 5's one tick and frame 6's two ticks, the closing hold takes the character off the
  // map and frees its record.
  EXPECT_EQ(maps::FindCharacter(1)->CellX, -1);
  EXPECT_EQ(c.State, maps::kStateFree);
}

TEST_F(ChipCharacterTest, AWandererPausesAfterEveryStepAndStaysInItsArea) {
  // A range of -1 only seeds random state 2 from the clock.
  host::NextRandom(-1, host::state.RandomStates[2]);  // seeded as at start-up
  ASSERT_EQ(Error("chr_parts CHR, 1\nchr_wander 1, 2, 2, 1, 1, 3, 3"), 0);
  maps::StartPass();
  const maps::ChipCharacter& c = Record(1);
  int steps = 0;
  bool last_was_step = false;
  for (int action = 0; action < 200; ++action) {
    Ticks(4);
    // A facing below 10 is counted as a step, anything else as a pause.
    const bool step = c.Facing < 10;
    EXPECT_FALSE(step && last_was_step) << action;
    last_was_step = step;
    steps += step;
    EXPECT_TRUE(c.CellX >= 1 && c.CellX <= 3 && c.CellY >= 1 && c.CellY <= 3) << action;
  }
  EXPECT_GT(steps, 10);
}

TEST_F(ChipCharacterTest, GroupMembersDoNotBlockOthersDo) {
  ASSERT_EQ(Error("chr_parts CHR, 0, , 0, 0, 2, 2, 1\n"
                  "chr_parts CHR, 1, , 0, 0, 3, 2, 1\n"
                  "chr_parts CHR, 2, , 0, 0, 2, 3, 1\n"
                  "chr_group 1"),
            0);
  maps::StartPass();
  const maps::Area whole{0, 0, 14, 10};
  const maps::ChipCharacter& player = Record(0);
  // The last argument decides whether group members are passed over: with 1, character 1 to the
  // right (direction 6) does not block; with 0 it does.
  EXPECT_EQ(maps::TestBlocking(player, 6, whole, 1).kind, maps::BlockResult::Free);
  EXPECT_EQ(maps::TestBlocking(player, 6, whole, 0).kind, maps::BlockResult::ByCharacter);
  const maps::BlockResult by_two = maps::TestBlocking(player, 2, whole, 1);
  EXPECT_EQ(by_two.kind, maps::BlockResult::ByCharacter);
  // Character 2, below the player, still blocks with 1 and is named as the blocker.
  EXPECT_EQ(by_two.blocker, 2);
  // The area's top row is 2, the player's own row, so stepping up (8) leaves it and the map
  // blocks.
  EXPECT_EQ(maps::TestBlocking(player, 8, {0, 2, 14, 10}, 1).kind, maps::BlockResult::ByMap);
}

TEST_F(ChipCharacterTest, TicksResumeAfterAnyPauseOfTheClock) {
  ASSERT_EQ(Error("chr_parts CHR, 1, , 0, 0, 2, 2, 1\nchr_move 1, , , 0, 6"), 0);
  maps::StartPass();
  maps::TimeStep(false);
  const uint32_t last = maps::state.characters.LastTickMs;
  host::WaitMs(40000);  // longer than a 16-bit signed difference can hold
  // Even across that gap the next step counts exactly one tick and moves the tick time on.
  EXPECT_EQ(maps::TimeStep(false), 1);
  EXPECT_NE(maps::state.characters.LastTickMs, last);
  EXPECT_EQ(maps::TimeStep(false), 0);  // and not again within the same 100 ms
}

}  // namespace
}  // namespace mapstest
