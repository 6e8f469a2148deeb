#pragma once
// Replacing a file so that it is always either the old file or the whole new one: the bytes go
// to a temporary file in the same directory, which is flushed to disk and renamed over the
// target, and the directory is flushed too. On any failure the temporary is removed, the old
// file stays as it was, and the system's text for the failure is kept for the caller's message.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace host {

// The permissions a written file gets.
struct FileMode {
  mode_t bits = 0666;
  bool less_umask = true;      // less the process's file-creation mask
  bool keep_existing = false;  // a file being replaced keeps its own permissions

  static FileMode Default() { return {}; }  // read and write as the creation mask allows
  static FileMode Fixed(mode_t bits) { return {bits, false, false}; }
  static FileMode KeepExisting() { return {0666, true, true}; }
};

// A file written in parts; nothing appears under its name until Commit succeeds. Writes are
// buffered; the first failure is kept and makes every later call fail.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path, FileMode mode = FileMode::Default());
  ~AtomicFileWriter();  // removes the temporary unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file.
  bool Open();
  bool Write(const void* data, size_t length);
  // Overwrites bytes already written (a header completed at the end).
  bool WriteAt(uint64_t offset, const void* data, size_t length);
  // Flushes the file, renames it over the target and flushes the directory.
  bool Commit();

  bool is_open() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  // The system's text for the first failure; empty while nothing failed.
  const std::string& error() const { return error_; }

 private:
  bool Flush();
  bool Failed();
  void Discard();

  std::string path_, temporary_;
  FileMode mode_;
  int fd_ = -1;
  std::vector<uint8_t> buffer_;
  std::string error_;
};

// Replaces `path` with `bytes`. False with the system's text in `error` when anything failed.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error,
                         FileMode mode = FileMode::Default());

}  // namespace host
