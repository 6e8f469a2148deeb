// PBX directories: the 64-bit offset walk, first-match lookup and damaged archives.
#include <gtest/gtest.h>

#include <cstring>

#include "game_dir_fixture.h"
#include "media/archives.h"
#include "media/byte_order.h"
#include "media/resources.h"

namespace media_test {
namespace {

// A header and directory with the given names and end offsets.
std::vector<uint8_t> Directory(const std::vector<std::pair<std::string, uint32_t>>& entries) {
  // The header is the 12-byte magic followed by a little-endian data start, which equals the size
  // of the header and directory. Each entry then takes 16 bytes: a name padded with zeros to 12
  // bytes, then its 32-bit end offset. The first entry starts at the data start, and each later
  // one starts at the previous entry's end.
  std::vector<uint8_t> bytes(16 + 16 * entries.size(), 0);
  std::memcpy(bytes.data(), media::kArchiveMagic, 12);
  media::WriteLe32(bytes.data() + 12, static_cast<uint32_t>(bytes.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    std::memcpy(bytes.data() + 16 + 16 * i, entries[i].first.data(), entries[i].first.size());
    media::WriteLe32(bytes.data() + 16 + 16 * i + 12, entries[i].second);
  }
  return bytes;
}

TEST(ArchiveDirectoryTest, EndOffsetsThatWrapMoveIntoTheNextFourGigabytes) {
  // The directory ends at 16 + 4 * 16 = 80, so A spans 80 to 0xFFFFFF00. B's end of 0x100 is below
  // that, so it is taken as 2^32 + 0x100, and B's size is 0x200. C's end of 0x300 needs no wrap.
  auto bytes = Directory({{"A", 0xFFFFFF00u}, {"B", 0x100u}, {"C", 0x300u}, {"D", 0x200u}});
  media::ArchiveDirectory directory;
  // A file size of 2^34 lets the wrapped offsets lie inside the file.
  ASSERT_TRUE(media::ParseArchiveDirectory(bytes.data(), bytes.size(), uint64_t{1} << 34, directory));
  const uint64_t data_start = 16 + 4 * 16;
  ASSERT_EQ(directory.entries.size(), 4u);
  EXPECT_EQ(directory.entries[0].start, data_start);
  // 0xFFFFFF00 - 80 exceeds 0x7FFFFFFF, so the cast to int32_t is negative.
  EXPECT_EQ(directory.entries[0].size, static_cast<int32_t>(0xFFFFFF00u - data_start));
  EXPECT_EQ(directory.entries[1].start, 0xFFFFFF00u);
  EXPECT_EQ(directory.entries[1].size, 0x200);
  EXPECT_EQ(directory.entries[2].start, (uint64_t{1} << 32) + 0x100);
  EXPECT_EQ(directory.entries[2].size, 0x200);
  // A smaller end offset wraps again: its size is negative and it cannot be read.
  EXPECT_EQ(directory.entries[3].start, (uint64_t{1} << 32) + 0x300);
  EXPECT_LT(directory.entries[3].size, 0);
  EXPECT_FALSE(media::ArchiveEntryReadable(directory.entries[3], uint64_t{1} << 34));
  // The first entry is larger than 2 GiB - 1: its signed 32-bit size is negative.
  EXPECT_FALSE(media::ArchiveEntryReadable(directory.entries[0], uint64_t{1} << 34));
  EXPECT_TRUE(media::ArchiveEntryReadable(directory.entries[2], uint64_t{1} << 34));
  // C ends at 2^32 + 0x300, one byte past a file of 2^32 + 0x2FF, so it is unreadable even though
  // its size is positive.
  EXPECT_FALSE(media::ArchiveEntryReadable(directory.entries[2], (uint64_t{1} << 32) + 0x2FF));
}

TEST(ArchiveDirectoryTest, LookupGivesTheFirstMatchOverTwelveBytesIgnoringCase) {
  // Only the first 12 bytes are compared. "twelvechars.bmp" matches the 12-byte stored
  // "TWELVECHARS." because its 13th byte is ignored, while "TWELVE" fails because the stored name
  // goes on. The first EMPTY.BMP ends at 130, where TWELVECHARS. ended, so its size is 0.
  auto bytes = Directory({{"SAME.BMP", 100}, {"same.bmp", 120}, {"TWELVECHARS.", 130},
                          {"EMPTY.BMP", 130}, {"EMPTY.BMP", 140}});
  media::ArchiveDirectory directory;
  ASSERT_TRUE(media::ParseArchiveDirectory(bytes.data(), bytes.size(), 1000, directory));
  EXPECT_EQ(media::FindArchiveEntry(directory, "Same.Bmp"), &directory.entries[0]);
  EXPECT_EQ(media::FindArchiveEntry(directory, "twelvechars.bmp"), &directory.entries[2]);
  EXPECT_EQ(media::FindArchiveEntry(directory, "TWELVE"), nullptr);
  // The walk stops at the first EMPTY.BMP, whose size is 0: the second is never reached.
  const media::ArchiveEntry* empty = media::FindArchiveEntry(directory, "EMPTY.BMP");
  ASSERT_EQ(empty, &directory.entries[3]);
  EXPECT_FALSE(media::ArchiveEntryReadable(*empty, 1000));
}

TEST(ArchiveDirectoryTest, DamagedHeadersAreRejected) {
  auto good = Directory({{"A", 100}});
  struct Case {
    const char* what;
    size_t keep;            // bytes of the image given
    uint64_t file_size;
    uint32_t data_start;    // 0: keep the real one
    // With one entry the image is 32 bytes. A keep of 15 cuts the header and 20 cuts the
    // directory. A file size of 20 is smaller than the directory. A data start of 8 lies inside
    // the 32 bytes of header and directory.
    bool ok;
  } cases[] = {
      {"whole", good.size(), 100, 0, true},
      {"truncated header", 15, 100, 0, false},
      {"directory past the bytes", 20, 100, 0, false},
      {"directory past the file", good.size(), 20, 0, false},
      {"data start inside the header", good.size(), 100, 8, false},
      {"data start far away", good.size(), 100, 0xFFFFFFF0u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = good;
    // Only a nonzero data_start overwrites the header field at byte 12.
    if (c.data_start) media::WriteLe32(bytes.data() + 12, c.data_start);
    media::ArchiveDirectory directory;
    EXPECT_EQ(media::ParseArchiveDirectory(bytes.data(), c.keep, c.file_size, directory), c.ok);
  }
  auto wrong_magic = good;
  // The magic is copied as 12 bytes, so byte 11 is its last.
  wrong_magic[11] = '!';  // the magic's terminating zero is part of it
  media::ArchiveDirectory directory;
  EXPECT_FALSE(media::ParseArchiveDirectory(wrong_magic.data(), wrong_magic.size(), 100, directory));
}

class ArchiveFileTest : public GameDirTest {};

TEST_F(ArchiveFileTest, DamagedArchivesHoldNothing) {
  // Two entries put the data start at 48. A spans 48 to 50 inside the 60 bytes and can be read,
  // while B's end of 1000 lies past the file.
  auto past_end = Directory({{"A.TXT", 50}, {"B.TXT", 1000}});
  past_end.resize(60, 'x');
  auto overlapping = Directory({{"A.TXT", 60}, {"B.TXT", 50}});
  overlapping.resize(70, 'x');
  auto bad_magic = Directory({{"A.TXT", 40}});
  bad_magic[0] = 'p';
  bad_magic.resize(40, 'x');
  std::vector<uint8_t> truncated(past_end.begin(), past_end.begin() + 20);
  Put("game/DATA.PBX", past_end);
  std::vector<uint8_t> stream;
  EXPECT_TRUE(media::ReadResource("DATA\\A.TXT", "", stream, 0, true));
  EXPECT_FALSE(media::ReadResource("DATA\\B.TXT", "", stream, 0, true));
  for (const auto& image : {overlapping, bad_magic, truncated}) {
    Put("game/DATA.PBX", image);
    EXPECT_FALSE(media::ReadResource("DATA\\B.TXT", "", stream, 0, true));
    // An entry that cannot be opened gives fd -1 and size 0.
    const media::OpenedResource opened = media::OpenResource("DATA\\B.TXT");
    EXPECT_EQ(opened.fd, -1);
    EXPECT_EQ(opened.size, 0);
  }
  // An empty archive file has no header, so nothing can be read from it.
  Put("game/DATA.PBX", {});
  EXPECT_FALSE(media::ReadResource("DATA\\A.TXT", "", stream, 0, true));
}

TEST_F(ArchiveFileTest, ARewrittenArchiveIsReadAgain) {
  PutArchive("game/DATA.PBX", {{"A.TXT", Bytes("one")}});
  std::vector<uint8_t> stream;
  ASSERT_TRUE(media::ReadResource("DATA\\A.TXT", "", stream, 0, true));
  // The rewrite moves A.TXT to a different place; reading "three" shows that the new directory is
  // used, not the first one.
  PutArchive("game/DATA.PBX", {{"B.TXT", Bytes("two!")}, {"A.TXT", Bytes("three")}});
  ASSERT_TRUE(media::ReadResource("DATA\\A.TXT", "", stream, 0, true));
  EXPECT_EQ(Text(stream), "three");
}

TEST(ArchiveWriterTest, RefusesMembersTheEngineCouldNotReadBack) {
  struct Case {
    std::vector<media::ArchiveMember> members;
    const char* complaint;
  } cases[] = {
      {{{"THIRTEEN.CHAR", 1}}, "1 to 12 bytes"},
      {{{"", 1}}, "1 to 12 bytes"},
      {{{"A\\B", 1}}, "bare file name"},
      {{{"A.BMP", 1}, {"a.bmp", 1}}, "already used"},
      {{{"A.BMP", 0}}, "empty"},
      {{{"A.BMP", uint64_t{1} << 31}}, "2 GiB"},
  };
  // Each refusal must name its reason in error: names of 1 to 12 bytes with no path, no repeats
  // ignoring case, no empty members, and sizes below 2 GiB.
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(media::BuildArchiveDirectory(c.members, bytes, error));
    EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
  }
  // Members past 4 GiB store the low 32 bits of their end offsets.
  std::vector<uint8_t> bytes;
  std::string error;
  // With 3 entries the data starts at 64. B ends at 64 + 2 * 0x7FFFFFFF, which is past 2^32, so
  // only its low 32 bits are stored; the parser wraps it back because those bits fall below A's
  // end.
  ASSERT_TRUE(media::BuildArchiveDirectory(
      {{"A", 0x7FFFFFFF}, {"B", 0x7FFFFFFF}, {"C", 0x7FFFFFFF}}, bytes, error));
  media::ArchiveDirectory directory;
  ASSERT_TRUE(media::ParseArchiveDirectory(bytes.data(), bytes.size(), uint64_t{1} << 33, directory));
  EXPECT_EQ(directory.entries[2].start, 64 + 2 * uint64_t{0x7FFFFFFF});
  EXPECT_EQ(directory.entries[2].size, 0x7FFFFFFF);
}

}  // namespace
}  // namespace media_test
