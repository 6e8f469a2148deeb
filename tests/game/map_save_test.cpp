// A map save: its exact bytes, and the load and restore that put the map, the view, the changed
// cells and the characters back; a restore that cannot read the map fails.
#include <gtest/gtest.h>

#include <cstring>

#include "game/save_load.h"
#include "host/state.h"
#include "maps/character_roster.h"
#include "maps/state.h"
#include "scene/state.h"
#include "support/map_fixture.h"
#include "maps/map_save_state.h"
#include "media/byte_order.h"
#include "scene/buffers.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace mapstest {
namespace {

// Four little-endian bytes, the form in which the save writes each word.
std::string Word(uint32_t value) {
  std::string bytes(4, '\0');
  media::WriteLe32(reinterpret_cast<uint8_t*>(bytes.data()), value);
  return bytes;
}

std::string RecordBytes(const maps::ChipCharacter& c) {
  const auto bytes = maps::EncodeRecord(c);
  return std::string(bytes.begin(), bytes.end());
}

class MapSaveTest : public MapTest {
 protected:
  // Slot files go to the game directory; the town must be shown with result 0 before any test
  // runs, and the three resident bytes are what the save copies.
  void SetUp() override {
    MapTest::SetUp();
    host::state.SaveDir = GamePath("").string();
    ASSERT_EQ(ShowTownToSave("2, 1, 7"), 0);
    tip::state.areas.resident = {'a', 'b', 'c'};
  }
  // Appends n to "FLAG000", so the name is right only for slots 0 to 9.
  std::string Slot(int n) { return ReadTextFile(GamePath("FLAG000" + std::to_string(n)).string()); }
  static std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(MapSaveTest, ExactBytesOfAMapSave) {
  ASSERT_TRUE(game::Save(3, true));
  std::string header(128, '\0');
  header[0] = static_cast<char>(250);
  header.replace(32, 4, "TOWN");
  const maps::MapState& m = maps::state.map_state;
  // Resident size 3 and its bytes, the two scroll words, follow id 7, then the cell dump size: 15
  // x 11 cells of 4 bytes = 660.
  std::string body = Word(3) + "abc" + Word(m.MapScrollX) + Word(m.MapScrollY) + Word(7) + Word(15 * 11 * 4);
  for (uint32_t cell : m.MapCells) body += Word(cell);
  // 64 bytes of sheet use counts, the first a two-byte count of 2.
  body += std::string("\x02\x00", 2) + std::string(62, '\0');  // sheet 0 used twice
  body += std::string("CHR", 3) + std::string(30 + 31 * 33, '\0');
  // Character count 2, then both records in order.
  body += Word(2) + RecordBytes(maps::state.characters.records[0]) + RecordBytes(maps::state.characters.records[1]);
  body += Word(1) + Word(1);
  EXPECT_EQ(Slot(3), header + body);
  // 3 resident bytes + 1148 fixed bytes + 660 cell bytes + two 396-byte records + 4 = 2607.
  EXPECT_EQ(body.size(), 3 + 1148 + 15 * 11 * 4 + 396 * 2 + 4u);
}

// After saving, a map part is changed, character 7 deleted and the resident bytes replaced; Load
// must leave all of that alone and Restore must undo it.
TEST_F(MapSaveTest, LoadAndRestorePutTheMapAndTheCharactersBack) {
  const maps::MapSaveState before = maps::CaptureMapSave();
  ASSERT_TRUE(game::Save(3, true));
  ASSERT_EQ(RunLines("map_parts 1, 1, 0\nchr_delete 7"), 0);
  tip::state.areas.resident = {'x', 'y', 'z'};

  ASSERT_TRUE(game::Load(3));
  EXPECT_EQ(maps::FindCharacter(7), nullptr);  // nothing changes before the restore
  // Set to 2 so that Restore's reset to 0 can be seen.
  scene::state.ScreenKind = 2;
  ASSERT_TRUE(game::Restore());
  EXPECT_EQ(scene::state.ScreenKind, 0);
  EXPECT_EQ(std::string(tip::state.areas.resident.begin(), tip::state.areas.resident.end()), "abc");
  EXPECT_EQ(maps::state.map_state.MapName, "TOWN");
  EXPECT_EQ(maps::state.map_state.FollowId, 7);
  EXPECT_EQ(maps::state.map_state.MapCells, before.MapCells);
  EXPECT_EQ(maps::CaptureMapSave().Records, before.Records);
  const maps::ChipCharacter* friend_record = maps::FindCharacter(7);
  ASSERT_NE(friend_record, nullptr);
  EXPECT_EQ(friend_record->CellX, 5);
  EXPECT_EQ(maps::state.characters.GroupCount, 1);
}

// The map file is removed and the caches cleared so no cached copy can stand in for it.
TEST_F(MapSaveTest, RestoreFailsWhenTheMapIsGone) {
  ASSERT_TRUE(game::Save(3, true));
  std::filesystem::remove(GamePath("DATA/TOWN.MAP"));
  media::ResetResourceCaches();
  // Load only checks the slot file, so it still succeeds; Restore must then fail and leave the map
  // name empty.
  ASSERT_TRUE(game::Load(3));  // the file itself is sound
  EXPECT_FALSE(game::Restore());
  EXPECT_TRUE(maps::state.map_state.MapName.empty());
}

}  // namespace
}  // namespace mapstest
