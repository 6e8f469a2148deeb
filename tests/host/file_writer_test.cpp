// The atomic file writer: a replaced file is the old one or the whole new one, never a mix and
// never a leftover temporary, with the permissions asked for.
#include "host/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "file_dir_fixture.h"
#include "support/file_size_limit.h"

namespace host_test {
namespace {

using FileWriterTest = FileDirTest;

TEST_F(FileWriterTest, WriterReplacesTheFileWithTheModeAsked) {
  const mode_t mask = ::umask(022);
  std::string error;
  Put("kept", "old", 0600);
  Put("fixed", "old", 0600);
  ASSERT_TRUE(host::WriteFileAtomically(dir_ + "kept", Bytes("new kept"), error, host::FileMode::KeepExisting()));
  ASSERT_TRUE(host::WriteFileAtomically(dir_ + "fixed", Bytes("new fixed"), error, host::FileMode::Fixed(0644)));
  ASSERT_TRUE(host::WriteFileAtomically(dir_ + "fresh", Bytes("fresh"), error));
  ASSERT_TRUE(host::WriteFileAtomically(dir_ + "fresh kept", Bytes(""), error, host::FileMode::KeepExisting()));
  ::umask(mask);
  EXPECT_EQ(Contents("kept"), "new kept");
  EXPECT_EQ(ModeOf("kept"), 0600u);
  EXPECT_EQ(Contents("fixed"), "new fixed");
  EXPECT_EQ(ModeOf("fixed"), 0644u);
  EXPECT_EQ(Contents("fresh"), "fresh");
  EXPECT_EQ(ModeOf("fresh"), 0644u);  // 0666 less the mask
  EXPECT_EQ(ModeOf("fresh kept"), 0644u);
  EXPECT_EQ(FileCount(), 4u);  // no temporaries
  EXPECT_EQ(error, "");
}

TEST_F(FileWriterTest, DefaultModeFollowsTheCurrentCreationMask) {
  std::string error;
  const mode_t mask = ::umask(027);
  const bool written = host::WriteFileAtomically(dir_ + "group", Bytes("g"), error);
  ::umask(077);
  const bool private_written = host::WriteFileAtomically(dir_ + "private", Bytes("p"), error);
  ::umask(mask);
  ASSERT_TRUE(written && private_written) << error;
  EXPECT_EQ(ModeOf("group"), 0640u);
  EXPECT_EQ(ModeOf("private"), 0600u);
}

TEST_F(FileWriterTest, StreamedWritesAndAHeaderCompletedAtTheEnd) {
  host::AtomicFileWriter file(dir_ + "stream");
  ASSERT_TRUE(file.Open());
  EXPECT_TRUE(file.Write("....", 4));
  const std::string large(200000, 'x');  // beyond the writer's buffer
  EXPECT_TRUE(file.Write(large.data(), large.size()));
  EXPECT_TRUE(file.Write("end", 3));
  EXPECT_TRUE(file.WriteAt(0, "HEAD", 4));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "stream"));  // nothing under the name before the commit
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Contents("stream"), "HEAD" + large + "end");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileWriterTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  Put("target", "old contents");
  std::string error;
  // The disk "fills up" after 16 bytes of the new file.
  const bool written = test_support::WithFileSizeLimit(
      16, [&] { return host::WriteFileAtomically(dir_ + "target", Bytes(std::string(100, 'n')), error); });
  EXPECT_FALSE(written);
  EXPECT_EQ(error, std::strerror(EFBIG));
  EXPECT_EQ(Contents("target"), "old contents");
  EXPECT_EQ(FileCount(), 1u);

  // A directory that cannot take the temporary, and one that does not exist.
  EXPECT_FALSE(host::WriteFileAtomically(dir_ + "none/target", Bytes("x"), error));
  EXPECT_EQ(error, std::strerror(ENOENT));
  if (::geteuid() != 0) {  // root writes anywhere
    ::chmod(dir_.c_str(), 0500);
    EXPECT_FALSE(host::WriteFileAtomically(dir_ + "target", Bytes("x"), error));
    ::chmod(dir_.c_str(), 0700);
    EXPECT_EQ(error, std::strerror(EACCES));
    EXPECT_EQ(Contents("target"), "old contents");
  }
}

TEST_F(FileWriterTest, AnUncommittedFileLeavesNothingBehind) {
  Put("target", "old");
  {
    host::AtomicFileWriter file(dir_ + "target");
    ASSERT_TRUE(file.Open());
    EXPECT_TRUE(file.Write("new", 3));
  }
  EXPECT_EQ(Contents("target"), "old");
  EXPECT_EQ(FileCount(), 1u);
}

}  // namespace
}  // namespace host_test
