/*
 * SetUp makes a unique directory with mkdtemp and TearDown deletes it with everything inside, so
 * tests never see each other's files; every helper builds its path by appending a bare name to
 * dir_.
 */
#pragma once
// A fresh directory for each file test, removed afterwards, with helpers to put files in it and
// look at what is there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace host_test {

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class FileDirTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tipfiles.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The trailing slash lets the helpers join names by plain concatenation.
    dir_ = pattern + "/";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void Put(const std::string& name, const std::string& text, mode_t mode = 0644) {
    // The temporary stream is closed at the end of this statement, so chmod acts on the finished
    // file, and chmod sets the mode exactly, whatever the umask.
    std::ofstream(dir_ + name, std::ios::binary) << text;
    ::chmod((dir_ + name).c_str(), mode);
  }
  std::string Contents(const std::string& name) {
    std::ifstream in(dir_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  size_t FileCount() {
    size_t count = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir_)) ++count;
    return count;
  }
  mode_t ModeOf(const std::string& name) {
    struct stat info {};
    ::stat((dir_ + name).c_str(), &info);
    // Masking keeps only the permission bits and drops the file-type bits, so a regular file
    // compares equal to a plain mode such as 0644.
    return info.st_mode & 07777;
  }

  std::string dir_;
};

}  // namespace host_test
