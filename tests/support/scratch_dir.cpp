/*
 * Creates a per-test directory from a pattern built from the running test's suite and name. On
 * destruction it removes the directory, unless the test failed or TIP_KEEP_SCRATCH is set to
 * something other than empty or "0".
 */
#include "support/scratch_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

// "Suite.Name" of the running test, with the characters a file name cannot hold replaced.
std::string TestLabel() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test the label is "tipengine"; '/' and ' ' would break the path pattern, so
  // they become '_'.
  std::string label = test ? std::string(test->test_suite_name()) + "." + test->name() : "tipengine";
  for (char& c : label)
    if (c == '/' || c == ' ') c = '_';
  return label;
}

bool KeepRequested() {
  const char* keep = std::getenv("TIP_KEEP_SCRATCH");
  return keep && *keep && std::string(keep) != "0";
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = ::testing::TempDir() + TestLabel() + ".XXXXXX";
  // On failure path_ stays empty, which the destructor takes to mean there is nothing to remove.
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a scratch directory from " << pattern;
    return;
  }
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (KeepRequested() || (test && test->result()->Failed())) {
    std::fprintf(stderr, "scratch files kept in %s\n", path_.c_str());
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Subdir(const std::string& relative) const {
  const std::filesystem::path dir = path_ / relative;
  // Any existing contents are cleared first, so repeated calls with the same name always yield an
  // empty directory.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}
