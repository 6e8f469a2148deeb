#pragma once
// Whole-file reading and writing for tiptool. Errors come back as text for the user.
#include <cstdint>
#include <string>
#include <vector>

#include "host/file_writer.h"

namespace tiptool {

// No input file tiptool takes comes near this.
constexpr size_t kMaxInputBytes = size_t{1} << 30;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Writes to a temporary file next to `path` and renames it over `path`, so a failed run never
// leaves a half-written file behind.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// A file being written: a temporary next to its final path until Commit renames it. Errors
// name the step and the file.
class PendingFile {
 public:
  explicit PendingFile(std::string path) : file_(std::move(path)) {}

  bool Open(std::string& error);
  bool Write(const uint8_t* data, size_t length, std::string& error);
  bool Commit(std::string& error);

 private:
  bool Failed(const char* what, std::string& error) const;

  host::AtomicFileWriter file_;
};

std::string LowerExtension(const std::string& path);

}  // namespace tiptool
