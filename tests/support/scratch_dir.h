#pragma once
// A test's own directory for its scratch files: made under the test temporary directory
// (TEST_TMPDIR, TMPDIR or /tmp) with a unique name that starts with the running test's name,
// and removed with everything in it when the object goes. A failed test keeps it and says
// where, and TIP_KEEP_SCRATCH=1 keeps every one, to look at what a test wrote.
#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }
  // A fresh empty directory `relative` below this one (its parents made as needed).
  std::string Subdir(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};
