/*
 * Tests the flag file, which holds a 64-byte settings record (player::state.SettingsRecord)
 * followed by history bytes in FLAG0000, and the slot files named after their number. Each test
 * starts from reset host state and joystick masks, points both the program and the save directory
 * at one scratch directory and calls game::Startup before touching any file. ReadFlagFile fills
 * the record and history or falls back to defaults. WriteFlagFile writes the record, the current
 * joystick masks and the history back. The last two tests move SaveDir to show which directory is
 * read and which is written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/game.h"
#include "game/slot_files.h"
#include "game/state.h"
#include "host/joystick.h"
#include "host/state.h"
#include "player/settings.h"
#include "player/state.h"
#include "support/file_size_limit.h"
#include "support/run_engine.h"
#include "support/scratch_dir.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace {

class FlagFileTest : public ::testing::Test {
 protected:
  // Host state and joystick masks are globals kept between tests, so they are reset before every
  // test; the save directory equals the game directory unless a test changes it.
  void SetUp() override {
    host::state.Reset();
    host::ResetJoystickButtonMasks();
    dir_ = scratch_.Subdir("game") + "/";
    host::state.ProgramDir = host::state.SaveDir = dir_;
    game::Startup();
  }
  ScratchDir scratch_;
  std::string dir_;
};

// Each value is cut to one char, so the result can be compared byte for byte with a slice of the
// raw record.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Without a file the defaults are marker 218, r[4] to r[6] summing to 3, and a 16-byte mask block
// at offset 32; with no history the written file is the bare 64-byte record.
TEST_F(FlagFileTest, MissingFileGivesDefaultsAndWritesHeaderAlone) {
  game::ReadFlagFile();
  const uint8_t* r = player::state.SettingsRecord;
  EXPECT_EQ(r[0], 218);
  EXPECT_EQ(r[2], 2);
  EXPECT_EQ(r[4] + r[5] + r[6], 3);
  EXPECT_EQ(r[12], 1);
  EXPECT_EQ(r[13], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(r + 32), 16),
            Bytes({1, 0, 2, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0}));
  ASSERT_TRUE(game::WriteFlagFile());
  EXPECT_EQ(ReadTextFile(dir_ + "FLAG0000").size(), 64u);
}

// Marker 237 is kept as read, byte 32 becomes the Enter mask and the bytes after the record become
// history; the Escape mask changed in memory appears at byte 34, so masks are written from host
// state, not from the bytes read.
TEST_F(FlagFileTest, AlternateMarkerIsKeptWithMasksAndHistory) {
  std::string record(64, '\0');
  record[0] = static_cast<char>(237);
  record[1] = 1;
  record[32] = 0x10;  // Enter on button 5
  WriteTextFile(dir_ + "FLAG0000", record + "HIST");
  game::ReadFlagFile();
  EXPECT_EQ(player::state.SettingsRecord[0], 237);
  EXPECT_EQ(player::state.SettingsRecord[1], 1);
  EXPECT_EQ(host::state.joystick.ButtonMasks[host::kMaskEnter], 0x10);
  EXPECT_EQ(tip::state.HistoryBody.recorded_size, 4u);
  EXPECT_EQ(std::string(tip::state.HistoryBody.bytes.begin(), tip::state.HistoryBody.bytes.end()), "HIST");
  host::state.joystick.ButtonMasks[host::kMaskEscape] = 0x20;
  ASSERT_TRUE(game::WriteFlagFile());
  std::string written = ReadTextFile(dir_ + "FLAG0000");
  ASSERT_EQ(written.size(), 68u);
  EXPECT_EQ(static_cast<unsigned char>(written[0]), 237);
  EXPECT_EQ(written[34], 0x20);
  EXPECT_EQ(written.substr(64), "HIST");
}

// A marker of 7 resets the record, and so does a 10-byte file, which also leaves no history.
TEST_F(FlagFileTest, InvalidMarkerOrShortFileResets) {
  WriteTextFile(dir_ + "FLAG0000", std::string(64, '\x07'));
  game::ReadFlagFile();
  EXPECT_EQ(player::state.SettingsRecord[0], 218);
  EXPECT_EQ(player::state.SettingsRecord[1], 0);
  WriteTextFile(dir_ + "FLAG0000", std::string(10, '\xDA'));  // shorter than the record
  game::ReadFlagFile();
  EXPECT_EQ(player::state.SettingsRecord[1], 0);
  EXPECT_EQ(tip::state.HistoryBody.recorded_size, 0u);
}

// Names are FLAG plus four zero-padded digits, so 10000 has no name and fails; ReadHeader takes
// the 128-byte header and notes the 4-byte body's size.
TEST_F(FlagFileTest, SlotNamesAndSaveHeaderOnly) {
  EXPECT_EQ(game::SlotFileName(3), "FLAG0003");
  EXPECT_EQ(game::SlotFileName(9999), "FLAG9999");
  WriteTextFile(dir_ + "FLAG0003", std::string(128, 'h') + "body");
  ASSERT_TRUE(game::TransferSlot(3, game::SlotMode::ReadHeader));
  EXPECT_EQ(game::state.SaveHeader[0], 'h');
  EXPECT_EQ(game::state.SaveBody.recorded_size, 4u);
  EXPECT_GT(game::state.LastSlotWriteTime, 0);
  EXPECT_FALSE(game::TransferSlot(10000, game::SlotMode::Read));
}

// The size cap makes the new file fail after 16 bytes; the old FLAG0000 must keep its exact bytes
// and be the only entry in the directory.
TEST_F(FlagFileTest, FailedWriteLeavesTheOldFileWhole) {
  WriteTextFile(dir_ + "FLAG0000", std::string(64, '\xDA') + "old");
  game::ReadFlagFile();
  // The disk "fills up" after 16 bytes of the new file.
  bool written = test_support::WithFileSizeLimit(16, [] { return game::WriteFlagFile(); });
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadTextFile(dir_ + "FLAG0000"), std::string(64, '\xDA') + "old");
  size_t files = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

// SaveDir holds no FLAG0000, so the game directory's copy is read (byte 13 is 0, not the default
// 3), while the write goes to SaveDir.
TEST_F(FlagFileTest, ReadsFromTheGameDirectoryWhenTheSaveDirectoryHasNone) {
  std::string saves = scratch_.Subdir("flag-saves") + "/";
  host::state.SaveDir = saves;
  std::string record(64, '\0');
  record[0] = static_cast<char>(218);
  record[13] = 0;
  WriteTextFile(dir_ + "FLAG0000", record);
  game::ReadFlagFile();
  EXPECT_EQ(player::state.SettingsRecord[13], 0);
  ASSERT_TRUE(game::WriteFlagFile());
  EXPECT_EQ(ReadTextFile(saves + "FLAG0000").size(), 64u);
}

// With SaveDirGiven set the game directory's FLAG0000 is ignored, so byte 13 keeps its default of
// 3.
TEST_F(FlagFileTest, AGivenSaveDirectoryIsTheOnlyPlaceRead) {
  host::state.SaveDir = scratch_.Subdir("flag-given-saves") + "/";
  host::state.SaveDirGiven = true;
  std::string record(64, '\0');
  record[0] = static_cast<char>(218);
  record[13] = 0;
  WriteTextFile(dir_ + "FLAG0000", record);
  game::ReadFlagFile();
  EXPECT_EQ(player::state.SettingsRecord[13], 3);  // defaults: the game directory's file is not read
}

}  // namespace
