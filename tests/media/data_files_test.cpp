// The engine's own data files: opening under the game directory and whole-file replacement.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_dir_fixture.h"
#include "media/data_files.h"

namespace media_test {
namespace {

// Adds file checks to the game-directory fixture. Paths are relative to its temporary base, so
// "game" names the program directory.
class DataFileTest : public GameDirTest {
 protected:
  std::string Contents(const std::string& relative) {
    std::ifstream in(Path(relative), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Counts only the entries directly inside one directory, not those below it.
  size_t FilesIn(const std::string& relative) {
    size_t count = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(Path(relative))) ++count;
    return count;
  }
};

TEST_F(DataFileTest, WriteWholeFileReplacesTheFileAndLeavesNoTemporary) {
  const uint8_t first[] = {1, 2, 3, 4}, second[] = {9};
  // A zero-length write is refused and creates nothing.
  EXPECT_FALSE(media::WriteWholeFile("FLAG0000", first, 0));
  EXPECT_FALSE(std::filesystem::exists(Path("game/FLAG0000")));
  ASSERT_TRUE(media::WriteWholeFile("FLAG0000", first, 4));
  EXPECT_EQ(Contents("game/FLAG0000"), "\x01\x02\x03\x04");
  // After this replacement, the count of one shows neither a second, differently cased file nor a
  // leftover temporary.
  ASSERT_TRUE(media::WriteWholeFile("flag0000", second, 1));  // the existing spelling is kept
  EXPECT_EQ(Contents("game/FLAG0000"), "\x09");
  EXPECT_EQ(FilesIn("game"), 1u);
  EXPECT_FALSE(media::WriteWholeFile("NODIR\\FLAG0000", first, 4));
  EXPECT_FALSE(media::WriteWholeFile("..\\FLAG0000", first, 4));
  // The refused names, a missing directory and a parent step, left nothing beside the fixture's
  // two directories.
  EXPECT_EQ(FilesIn(""), 2u);  // game/ and cd/ only
}

TEST_F(DataFileTest, OpenDataFileForReadingAndWriting) {
  // With the second argument true, an empty or missing name gives -1. With false the file is
  // created and writable, and a differently cased name finds it again.
  EXPECT_EQ(media::OpenDataFile("", true), -1);
  EXPECT_EQ(media::OpenDataFile("FLAG0001", true), -1);
  int fd = media::OpenDataFile("FLAG0001", false);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(write(fd, "abc", 3), 3);
  close(fd);
  fd = media::OpenDataFile("Flag0001", true);
  ASSERT_GE(fd, 0);
  // Zeroed so the three bytes read form a terminated string for EXPECT_STREQ.
  char buffer[4] = {};
  EXPECT_EQ(read(fd, buffer, 4), 3);
  close(fd);
  EXPECT_STREQ(buffer, "abc");
  // A host path is used as it is.
  fd = media::OpenDataFile(Path("game/FLAG0001"), true);
  EXPECT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(media::OpenDataFile("C:\\FLAG0001", true), -1);
}

}  // namespace
}  // namespace media_test
