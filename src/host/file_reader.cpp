#include "host/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace host {

namespace {

constexpr size_t kChunk = 64 * 1024;

std::string SystemError(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Reads until the end of the file or until `limit` bytes are in. The buffer starts one byte
// larger than the size the file stated, so the read that finds the end needs no growing.
bool ReadUpTo(int fd, size_t stated, size_t limit, std::vector<uint8_t>& bytes) {
  bytes.resize(std::min(stated > 0 ? stated + 1 : kChunk, limit));
  size_t done = 0;
  while (done < limit) {
    if (done == bytes.size()) bytes.resize(std::min(done + std::max(done, kChunk), limit));
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return true;
}

std::string TooLarge(const std::string& path, size_t max_bytes) {
  return path + " is larger than " + std::to_string(max_bytes) + " bytes";
}

// Opens the regular file at `path` and reads its first `count` bytes, or (`whole`) all of it
// when it holds no more than `count`.
FileBytes ReadFile(const std::string& path, size_t count, bool whole) {
  FileBytes result;
  // Without O_NONBLOCK a named pipe would wait here for a writer; regular files ignore it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = SystemError("cannot open", path);
    return result;
  }
  result.opened = true;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = SystemError("cannot read", path);
  } else if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    result.error = SystemError("cannot read", path);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = path + " is not a regular file";
  } else {
    result.file_size = static_cast<uint64_t>(info.st_size);
    result.modified = info.st_mtime;
    // A whole file reads one byte beyond the largest allowed to tell one that grew too large.
    const size_t limit = whole && count < SIZE_MAX ? count + 1 : count;
    if (whole && result.file_size > count)
      result.error = TooLarge(path, count);
    else if (!ReadUpTo(fd, static_cast<size_t>(std::min<uint64_t>(result.file_size, limit)), limit,
                       result.bytes))
      result.error = SystemError("cannot read", path);
    else if (result.bytes.size() > count)
      result.error = TooLarge(path, count);
  }
  ::close(fd);
  if (!result.ok()) result.bytes.clear();
  return result;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path, size_t max_bytes) { return ReadFile(path, max_bytes, true); }

FileBytes ReadFileStart(const std::string& path, size_t count) { return ReadFile(path, count, false); }

}  // namespace host
