// Loading checks a slot file completely before anything changes, and a save that cannot be
// written leaves the slot's previous file whole; both tell the player with their warning.
#include <gtest/gtest.h>

#include <cstring>

#include "game/save_file.h"
#include "game/save_load.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "media/byte_order.h"
#include "player/settings.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/run_engine.h"
#include "scene/sound.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace {

// Size of the resident area set up in SetUp; a slot's variable block must carry exactly this size
// or Load rejects it, as the case with 6 shows.
constexpr uint32_t kVariables = 5;

std::string Word(uint32_t value) {
  std::string bytes(4, '\0');
  media::WriteLe32(reinterpret_cast<uint8_t*>(bytes.data()), value);
  return bytes;
}

// 128-byte header: byte 0 the marker, "mpyf1" at 32 for a map save, then the next script at 48 and
// the label at 64, which Restore hands back.
std::string Header(bool map_save, uint8_t marker = 250) {
  std::string header(128, '\0');
  header[0] = static_cast<char>(marker);
  if (map_save) header.replace(32, 5, "mpyf1");
  header.replace(48, 4, "next");
  header.replace(64, 5, "label");
  return header;
}

std::string Variables() { return Word(kVariables) + "VVVVV"; }

// A map part with the given counts; sheet names terminated unless `unterminated`.
std::string MapPart(uint32_t cell_bytes, uint32_t characters, uint32_t group_count, uint32_t group_index,
                    bool unterminated = false) {
  // Three words, the cell byte count, and that many 'c' bytes only when under 64, so a huge count
  // leaves the file short; then 64 bytes of sheet counts and 1056 bytes of sheet names, the
  // character count with 396 zero bytes each for up to 32 characters, and the group count with
  // every index equal to group_index.
  std::string part = Word(1) + Word(2) + Word(0) + Word(cell_bytes) + std::string(cell_bytes < 64 ? cell_bytes : 0, 'c');
  part += std::string(64, '\0') + std::string(1056, unterminated ? 'n' : '\0');
  part += Word(characters) + std::string(characters <= 32 ? 396 * characters : 0, '\0');
  part += Word(group_count);
  for (uint32_t i = 0; i < group_count; ++i) part += Word(group_index);
  return part;
}

class SaveLoadTest : public scenetest::EngineTest {
 protected:
  // Every test starts from five 'v' resident bytes and mode 8, so a rejected load can be seen to
  // change neither.
  void SetUp() override {
    EngineTest::SetUp();
    Start();
    tip::state.areas.resident.assign(kVariables, 'v');
    tip::state.NextGameMode = 8;
  }
  // Gives the right name only for slots 0 to 9.
  std::string SlotPath(int slot) { return (dir() / ("FLAG000" + std::to_string(slot))).string(); }
};

// Each bad file must give exactly one read-failure box, no scene abort, the same mode and
// variables, nothing for Restore, and an untouched slot file; slot 4 checks that no other file is
// touched.
TEST_F(SaveLoadTest, RejectedFilesWarnAndChangeNothing) {
  const std::string read_failure = host::Utf8ToSjis("セーブデータの読み込みに失敗しました");
  const struct {
    const char* what;
    std::string file;  // empty: no file
  } cases[] = {
      {"missing", ""},
      {"wrong marker", Header(false, 251) + Variables()},
      {"body shorter than its size word", Header(false) + "\x05\x00"},
      {"another script's variable block", Header(false) + Word(6) + "VVVVVV"},
      {"variable block cut short", Header(false) + Word(kVariables) + "VV"},
      {"character count of 4 billion", Header(true) + Variables() + MapPart(0, 0xFFFFFFFFu, 0, 0)},
      {"cell dump longer than the file", Header(true) + Variables() + MapPart(0x7FFFFFF0u, 1, 0, 0)},
      {"cell dump not of whole cells", Header(true) + Variables() + MapPart(6, 1, 0, 0)},
      {"group index beyond the records", Header(true) + Variables() + MapPart(0, 1, 1, 1)},
      {"group larger than possible", Header(true) + Variables() + MapPart(0, 1, 32, 0)},
      {"sheet name without its end", Header(true) + Variables() + MapPart(0, 1, 0, 0, true)},
  };
  WriteTextFile(SlotPath(4), "other slot");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removed every round so the missing case really has no file and earlier cases leave nothing
    // behind.
    std::filesystem::remove(SlotPath(2));
    if (!c.file.empty()) WriteTextFile(SlotPath(2), c.file);
    port().boxes.clear();
    EXPECT_FALSE(game::Load(2));
    EXPECT_EQ(port().boxes, std::vector<std::string>{read_failure});
    EXPECT_FALSE(tip::state.SceneAbort);
    EXPECT_EQ(tip::state.NextGameMode, 8);
    EXPECT_FALSE(game::Restore());  // nothing waits to be restored
    EXPECT_EQ(std::string(tip::state.areas.resident.begin(), tip::state.areas.resident.end()), "vvvvv");
    EXPECT_EQ(ReadTextFile(SlotPath(2)), c.file);
  }
  EXPECT_EQ(ReadTextFile(SlotPath(4)), "other slot");
}

// Load accepts the file, sets SceneAbort and mode 4 but keeps the variables; only Restore copies
// them, the names and the BGM track from header byte 3, and a second Restore fails because the
// loaded save is used up.
TEST_F(SaveLoadTest, AcceptedSceneSaveIsRestoredOnlyByTheRestore) {
  std::string header = Header(false);
  header[3] = 12;  // the music playing when it was saved
  WriteTextFile(SlotPath(2), header + Variables() + "extra bytes are ignored");
  ASSERT_TRUE(game::Load(2));
  EXPECT_TRUE(tip::state.SceneAbort);
  EXPECT_EQ(tip::state.NextGameMode, 4);
  EXPECT_EQ(std::string(tip::state.areas.resident.begin(), tip::state.areas.resident.end()), "vvvvv");
  ASSERT_TRUE(game::Restore());
  EXPECT_EQ(std::string(tip::state.areas.resident.begin(), tip::state.areas.resident.end()), "VVVVV");
  EXPECT_EQ(tip::state.NextScript, "next");
  EXPECT_EQ(tip::state.NextLabel, "label");
  EXPECT_EQ(scene::state.sound.CurrentBgmTrack, 12);
  EXPECT_FALSE(game::Restore());  // used once
}

// The save is 128 header bytes + 4 + 5 = 137, over the 100-byte cap, so the write fails; the
// previous file stays whole, one write-failure box is shown and no modal is left open.
TEST_F(SaveLoadTest, FailedWriteKeepsThePreviousSaveAndWarns) {
  WriteTextFile(SlotPath(5), Header(false) + Variables());
  tip::state.NextScript = "s";
  tip::state.NextLabel = "l";
  // The flag file fits; the save's 137 bytes do not.
  const bool saved = test_support::WithFileSizeLimit(100, [] { return game::Save(5, false); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(port().boxes, std::vector<std::string>{host::Utf8ToSjis("セーブデータの書き込みに失敗しました")});
  EXPECT_EQ(ReadTextFile(SlotPath(5)), Header(false) + Variables());
  EXPECT_FALSE(host::state.ModalOpen);
}

// Header byte 3 takes the BGM track playing at the time of the save.
TEST_F(SaveLoadTest, TheSaveKeepsTheMusicPlaying) {
  scene::state.sound.CurrentBgmTrack = 7;
  ASSERT_TRUE(game::Save(6, false));
  EXPECT_EQ(ReadTextFile(SlotPath(6))[3], 7);
}

// Slot 0 fails without a box; a map save with no map loaded fails with one box and creates no
// file.
TEST_F(SaveLoadTest, SlotZeroAndMapSaveWithoutAMap) {
  EXPECT_FALSE(game::Save(0, false));
  EXPECT_TRUE(port().boxes.empty());
  EXPECT_FALSE(game::Save(1, true));  // no map is loaded
  EXPECT_EQ(port().boxes.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(SlotPath(1)));
}

}  // namespace
