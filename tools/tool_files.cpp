#include "tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/file_reader.h"

namespace tiptool {

namespace {
std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}
}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  host::FileBytes file = host::ReadWholeFile(path, kMaxInputBytes);
  error = file.error;
  bytes = std::move(file.bytes);
  return file.ok();
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  PendingFile file(path);
  return file.Open(error) && file.Write(bytes.data(), bytes.size(), error) && file.Commit(error);
}

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {}

PendingFile::~PendingFile() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

bool PendingFile::Open(std::string& error) {
  temporary_ = path_ + ".XXXXXX";
  fd_ = mkstemp(temporary_.data());
  if (fd_ < 0) {
    error = SystemError("cannot create", path_);
    temporary_.clear();
    return false;
  }
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd_, 0666 & ~mask);
  return true;
}

bool PendingFile::Write(const uint8_t* data, size_t length, std::string& error) {
  while (length > 0) {
    ssize_t written = write(fd_, data, length);
    if (written <= 0) {
      error = SystemError("cannot write", path_);
      return false;
    }
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

bool PendingFile::Commit(std::string& error) {
  bool ok = close(fd_) == 0;
  fd_ = -1;
  if (!ok || rename(temporary_.c_str(), path_.c_str()) != 0) {
    error = SystemError("cannot write", path_);
    return false;
  }
  committed_ = true;
  return true;
}

std::string LowerExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

}  // namespace tiptool
