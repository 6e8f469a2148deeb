/*
 * Writes a file through a temporary beside it and renames that over the target only when
 * everything succeeded. Open makes the temporary with mkstemp and gives it the mode from ModeFor.
 * Write collects small pieces in a 64 KiB buffer and sends large ones straight to the file, while
 * WriteAt flushes and then writes at an offset. Commit flushes, fsyncs, closes, renames and syncs
 * the directory. The first failure keeps its system text in error_ and Discard closes and unlinks
 * the temporary, as the destructor does for an uncommitted writer. WriteFileAtomically runs Open,
 * Write and Commit in that order.
 */
#include "host/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace host {

namespace {

constexpr size_t kBufferSize = 64 * 1024;

// The process's file-creation mask, read from its status so that no other thread can create a
// file while the mask is briefly changed; setting and restoring it is left for systems that do
// not report it there.
mode_t CreationMask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (!line.starts_with("Umask:")) continue;
    // The 6 skips the "Umask:" label; strtoul skips the tab and reads the digits as octal.
    const char* digits = line.c_str() + 6;
    char* end = nullptr;
    errno = 0;
    const unsigned long mask = std::strtoul(digits, &end, 8);
    // Text that does not parse, or a value above 0777, falls back to reading the mask through
    // umask.
    if (end != digits && errno == 0 && mask <= 0777) return static_cast<mode_t>(mask);
    break;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

mode_t ModeFor(const std::string& path, const FileMode& mode) {
  struct stat info {};
  // Keeping an existing file's mode copies all twelve permission bits, setuid, setgid and sticky
  // included.
  if (mode.keep_existing && ::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  if (!mode.less_umask) return mode.bits;
  return mode.bits & ~CreationMask();
}

bool WriteAll(int fd, const uint8_t* data, size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as a failure, so the loop cannot spin forever.
    if (written <= 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

bool WriteAllAt(int fd, const uint8_t* data, size_t length, off_t offset) {
  while (length > 0) {
    const ssize_t written = ::pwrite(fd, data, length, offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    length -= static_cast<size_t>(written);
    offset += written;
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only durable once the directory that holds the name is on disk too.
void SyncDirectory(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path, FileMode mode) : path_(std::move(path)), mode_(mode) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open() {
  Discard();
  error_.clear();
  // The temporary sits in the target's directory, so the rename stays on one file system.
  temporary_ = path_ + ".XXXXXX";
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) {
    temporary_.clear();
    return Failed();
  }
  // The final mode is set before any data is written, replacing mkstemp's owner-only mode.
  if (::fchmod(fd_, ModeFor(path_, mode_)) != 0) return Failed();
  buffer_.reserve(kBufferSize);
  return true;
}

bool AtomicFileWriter::Write(const void* data, size_t length) {
  if (fd_ < 0 || !error_.empty()) return false;
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  // The buffer is flushed before a piece that would overflow it, keeping the bytes in order.
  // Pieces of 64 KiB or more then bypass the buffer.
  if (buffer_.size() + length > kBufferSize && !Flush()) return false;
  if (length >= kBufferSize) return WriteAll(fd_, bytes, length) || Failed();
  buffer_.insert(buffer_.end(), bytes, bytes + length);
  return true;
}

bool AtomicFileWriter::WriteAt(uint64_t offset, const void* data, size_t length) {
  // Buffered bytes are flushed first so they land before the positional write, which may overwrite
  // them.
  if (fd_ < 0 || !error_.empty() || !Flush()) return false;
  return WriteAllAt(fd_, static_cast<const uint8_t*>(data), length, static_cast<off_t>(offset)) || Failed();
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0 || !error_.empty() || !Flush()) return false;
  if (::fsync(fd_) != 0) return Failed();
  // fd_ is cleared before close, so Discard never closes it a second time. temporary_ is still
  // set, so a failed close or rename unlinks the temporary.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 || ::rename(temporary_.c_str(), path_.c_str()) != 0) return Failed();
  temporary_.clear();
  SyncDirectory(path_);
  return true;
}

bool AtomicFileWriter::Flush() {
  if (buffer_.empty()) return true;
  const bool written = WriteAll(fd_, buffer_.data(), buffer_.size());
  buffer_.clear();
  return written || Failed();
}

// Keeps the system's text for the first failure and gives up the temporary file.
bool AtomicFileWriter::Failed() {
  // Only the first failure's text is kept; an errno of 0 reports EIO.
  if (error_.empty()) error_ = std::strerror(errno != 0 ? errno : EIO);
  Discard();
  return false;
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                         FileMode mode) {
  AtomicFileWriter file(path, mode);
  const bool ok = file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
  // The error is empty on success, because Open cleared it and nothing failed after.
  error = file.error();
  return ok;
}

}  // namespace host
