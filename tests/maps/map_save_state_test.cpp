// The map state a saved game keeps: captured and restored unchanged, and damaged data refused.
#include "maps/state.h"
#include "support/map_fixture.h"
#include "maps/chip_characters.h"
#include "maps/map_save_state.h"
#include "maps/maps.h"

namespace mapstest {
namespace {

// Each test starts with the town that ShowTownToSave shows already on screen; an ASSERT in SetUp
// stops the test if its script fails.
class MapSaveStateTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    ASSERT_EQ(ShowTownToSave("0, 0"), 0);
  }
};

TEST_F(MapSaveStateTest, RestoreGivesBackWhatWasCaptured) {
  const maps::MapSaveState saved = maps::CaptureMapSave();
  EXPECT_EQ(saved.MapName, "TOWN");
  ASSERT_EQ(saved.Records.size(), 2u);
  ASSERT_EQ(saved.Group, std::vector<int32_t>{1});
  EXPECT_EQ(saved.MapCells.size(), 15u * 11);
  EXPECT_EQ(saved.SheetUseCounts[0], 2);
  EXPECT_STREQ(saved.SheetNames[0].data(), "CHR");

  // A full shutdown and startup wipes the map state, so whatever follows can only come from the
  // restore.
  maps::Shutdown();
  maps::Startup();
  ASSERT_TRUE(maps::RestoreMapSave(saved));
  // Records are compared as raw byte arrays, so any field that the restore changed would show
  // here.
  EXPECT_EQ(maps::CaptureMapSave().Records, saved.Records);
  EXPECT_EQ(maps::state.map_state.MapCells, saved.MapCells);
  // A restored map counts as modified.
  EXPECT_TRUE(maps::state.map_state.MapModified);
  const maps::ChipCharacter* friend_record = maps::FindCharacter(7);
  ASSERT_NE(friend_record, nullptr);
  EXPECT_EQ(friend_record->CellX, 5);
  EXPECT_STREQ(friend_record->EventLabel, "talk");
  EXPECT_EQ(maps::state.characters.GroupCount, 1);
  // Only names and use counts are saved; the sheet's picture must be loaded again from SheetNames.
  EXPECT_FALSE(maps::state.character_sheets.slots[0].picture.empty());
}

TEST_F(MapSaveStateTest, AFreedRecordAmongTheCharactersIsRestoredToo) {
  ASSERT_EQ(RunLines("chr_parts CHR, 8, , 0, 0, 6, 6, 1\nchr_parts CHR, 9, , 0, 0, 7, 6, 1\nchr_delete 8"), 0);
  const maps::MapSaveState saved = maps::CaptureMapSave();
  // The freed record keeps its slot, so the indices in Group still point at the same records.
  // After the restore, FindCharacter(8) finds nothing.
  ASSERT_EQ(saved.Records.size(), 4u);  // the freed record stays among them
  maps::Shutdown();
  maps::Startup();
  ASSERT_TRUE(maps::RestoreMapSave(saved));
  EXPECT_EQ(maps::CaptureMapSave().Records, saved.Records);
  EXPECT_EQ(maps::FindCharacter(8), nullptr);
  ASSERT_NE(maps::FindCharacter(9), nullptr);
}

TEST_F(MapSaveStateTest, DamagedCountsAndIndicesAreRefused) {
  struct Case {
    const char* what;
    void (*damage)(maps::MapSaveState&);
  };
  // Several cases write fixed byte offsets inside record 1's raw bytes. The group must not index
  // past the records or include record 0, the player's.
  const Case cases[] = {
      {"group index past the records", [](maps::MapSaveState& s) { s.Group = {2}; }},
      {"the player in the group", [](maps::MapSaveState& s) { s.Group = {0}; }},
      {"sheet slot unused", [](maps::MapSaveState& s) { s.SheetUseCounts[0] = 0; }},
      {"sheet name unterminated", [](maps::MapSaveState& s) { s.SheetNames[0].fill('A'); }},
      {"33 records", [](maps::MapSaveState& s) { s.Records.resize(33, s.Records[1]); }},
      {"cells of another size", [](maps::MapSaveState& s) { s.MapCells.pop_back(); }},
      {"zero steps per cell", [](maps::MapSaveState& s) { s.Records[1][293] = 0; }},
      {"move length past the codes", [](maps::MapSaveState& s) { s.Records[1][288] = 65; }},
      {"another id in the player's record", [](maps::MapSaveState& s) { s.Records[0][4] = 3; }},
      // Moves that draw waits for but that never end.
      {"a waited-for move without codes", [](maps::MapSaveState& s) { s.Records[1][292] = 1; }},
      {"a waited-for move that loops",
       [](maps::MapSaveState& s) { s.Records[1][292] = 1, s.Records[1][288] = 2, s.Records[1][296] = 6, s.Records[1][297] = 0xFF; }},
      {"missing map", [](maps::MapSaveState& s) { s.MapName = "NOSUCH"; }},
  };
  // The good capture is taken once; each case damages its own copy.
  const maps::MapSaveState good = maps::CaptureMapSave();
  for (const Case& c : cases) {
    maps::MapSaveState saved = good;
    c.damage(saved);
    EXPECT_FALSE(maps::RestoreMapSave(saved)) << c.what;
    // A refused restore must leave no characters behind, not a half-restored set.
    EXPECT_EQ(maps::state.characters.CharacterCount, 0) << c.what;
  }
  // Restoring the good copy last shows that the refusals left maps able to restore.
  EXPECT_TRUE(maps::RestoreMapSave(good));
}

}  // namespace
}  // namespace mapstest
