#pragma once
// Reading a whole file, or its first bytes, into memory, up to a size the caller names.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace host {

struct FileBytes {
  std::vector<uint8_t> bytes;
  uint64_t file_size = 0;     // as the system stated it when the file was opened
  std::time_t modified = 0;
  bool opened = false;        // false when the file could not be opened (a missing file ...)
  std::string error;  // a message naming the file and the reason nothing was read; empty on success
  bool ok() const { return error.empty(); }
};

// The bytes of the regular file at `path`. A file that cannot be opened or read, is not a
// regular file, or holds more than `max_bytes` gives an error and no bytes. Files whose size the
// system does not state in advance are read to their end.
FileBytes ReadWholeFile(const std::string& path, size_t max_bytes);

// The first `count` bytes of the regular file at `path`, or all of it when it is shorter.
FileBytes ReadFileStart(const std::string& path, size_t count);

}  // namespace host
