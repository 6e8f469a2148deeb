// The whole-file reader: its size cap, files it cannot read, and files of unstated size.
#include "host/file_reader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "file_dir_fixture.h"

namespace host_test {
namespace {

using FileReaderTest = FileDirTest;

TEST_F(FileReaderTest, ReaderHonoursItsCapAndNamesWhatFailed) {
  Put("eight", "12345678");
  // A named pipe with no writer: opening it must not wait for one.
  ASSERT_EQ(::mkfifo((dir_ + "pipe").c_str(), 0644), 0);
  struct Case {
    std::string path;
    size_t cap;
    std::string bytes, error;
  };
  const Case cases[] = {
      {dir_ + "eight", 8, "12345678", ""},
      {dir_ + "eight", 7, "", dir_ + "eight is larger than 7 bytes"},
      {dir_ + "missing", 8, "", "cannot open " + dir_ + "missing: " + std::strerror(ENOENT)},
      {dir_, 8, "", "cannot read " + dir_ + ": " + std::strerror(EISDIR)},
      {"/dev/null", 8, "", "/dev/null is not a regular file"},
      {dir_ + "pipe", 8, "", dir_ + "pipe is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
    host::FileBytes file = host::ReadWholeFile(c.path, c.cap);
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), c.bytes);
    EXPECT_EQ(file.error, c.error);
  }
  // A file whose size the system does not state is read to its end.
  host::FileBytes stat = host::ReadWholeFile("/proc/self/stat", 1 << 16);
  EXPECT_TRUE(stat.ok());
  EXPECT_EQ(stat.file_size, 0u);
  EXPECT_GT(stat.bytes.size(), 0u);
  host::FileBytes start = host::ReadFileStart(dir_ + "eight", 3);
  EXPECT_EQ(std::string(start.bytes.begin(), start.bytes.end()), "123");
  EXPECT_EQ(start.file_size, 8u);
  EXPECT_EQ(host::ReadFileStart(dir_ + "eight", 20).bytes.size(), 8u);
}

}  // namespace
}  // namespace host_test
