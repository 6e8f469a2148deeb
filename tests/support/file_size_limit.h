#pragma once
// Runs a write as if the disk filled up after `bytes` bytes of any one file: writes beyond them
// fail with EFBIG instead of raising SIGXFSZ. The write's result is returned.
#include <sys/resource.h>

#include <csignal>

namespace test_support {

template <typename Write>
auto WithFileSizeLimit(rlim_t bytes, Write write) {
  struct rlimit before {};
  ::getrlimit(RLIMIT_FSIZE, &before);
  struct rlimit small = before;
  small.rlim_cur = bytes;
  auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  auto result = write();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous_handler);
  return result;
}

}  // namespace test_support
