/*
 * Finds the bundled demo game directory from the running program's own path, falling back to the
 * build's TIP_DEMO_DIR.
 */
#include "app/install_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include "build_info.h"

namespace app {

namespace {
std::string ProgramFileDir() {
  char path[4096];
  // readlink writes no terminating NUL, so the returned length bounds the string, and a failure
  // gives an empty directory. For example, /usr/bin/tipengine gives /usr/bin, which is then tried
  // as /usr/bin/../share/tipengine/demo.
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string file(path, static_cast<size_t>(length));
  size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

std::string DefaultGameDir() {
  std::string program_dir = ProgramFileDir();
  if (!program_dir.empty()) {
    std::string installed = program_dir + "/../share/tipengine/demo";
    if (IsDirectory(installed)) return installed;
  }
  return TIP_DEMO_DIR;
}

}  // namespace app
