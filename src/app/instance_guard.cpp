#include "app/instance_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace app {

namespace {
// The lock that keeps a second copy from starting belongs to the process, not to one run of
// the engine: it is held from the start of the program to its end.
int guard_fd = -1;

std::string RuntimeDirectory() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
  return "/tmp";
}
}  // namespace

bool AcquireInstanceGuard(const std::string& name) {
  std::string path = RuntimeDirectory() + "/" + name + "-" + std::to_string(getuid()) + ".lock";
  guard_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (guard_fd < 0) return true;  // no place for a lock: do not keep the game from starting
  if (::flock(guard_fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(guard_fd);
    guard_fd = -1;
    return false;
  }
  return true;
}

void ReleaseInstanceGuard() {
  if (guard_fd >= 0) ::close(guard_fd);
  guard_fd = -1;
}

}  // namespace app
