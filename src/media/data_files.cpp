#include "media/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/shared_state.h"
#include "media/directory_cache.h"
#include "media/resource_names.h"

namespace media {

namespace {

struct DataPath {
  std::string dir;   // ending in '/', or empty for the current directory of a relative host path
  std::string file;  // the file name inside it
};

bool SplitHostPath(const std::string& path, DataPath& out) {
  size_t slash = path.rfind('/');
  out.dir = path.substr(0, slash + 1);
  out.file = path.substr(slash + 1);
  return !out.file.empty();
}

// Where the file lives: its directory (matched ignoring case) and its name, the existing file's
// spelling when one matches.
bool ResolveDataPath(std::string_view path, DataPath& out) {
  if (path.empty()) return false;
  if (path[0] == '/') return SplitHostPath(std::string(path), out);
  std::vector<std::string> parts;
  if (!SplitResourceName(path, parts)) return false;
  std::string file = parts.back();
  parts.pop_back();
  out.dir = parts.empty() ? host::lib.ProgramDir : FindDirectoryNoCase(host::lib.ProgramDir, parts);
  if (out.dir.empty() && !parts.empty()) return false;
  std::string existing = FindEntryNoCase(out.dir, file);
  out.file = existing.empty() ? file : existing;
  return true;
}

bool WriteAll(int fd, const uint8_t* data, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, data, length);
    if (written <= 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

// A new file gets read and write permission as the process's file-creation mask allows; a
// replaced file keeps its own.
mode_t ModeFor(const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void SyncDirectory(const std::string& dir) {
  int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int OpenDataFile(std::string_view path, bool for_reading) {
  DataPath target;
  if (!ResolveDataPath(path, target)) return -1;
  std::string full = target.dir + target.file;
  if (for_reading) return open(full.c_str(), O_RDONLY | O_CLOEXEC);
  int fd = open(full.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd >= 0) ForgetDirectoryListing(target.dir);
  return fd;
}

bool WriteWholeFile(std::string_view path, const uint8_t* data, size_t length) {
  DataPath target;
  if (length == 0 || !data || !ResolveDataPath(path, target)) return false;
  std::string full = target.dir + target.file;
  std::string temporary = full + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = fchmod(fd, ModeFor(full)) == 0 && WriteAll(fd, data, length) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temporary.c_str(), full.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  ForgetDirectoryListing(target.dir);
  if (ok) SyncDirectory(target.dir);
  return ok;
}

}  // namespace media
