#pragma once
// Whole-file reading and writing for tiptool. Errors come back as text for the user.
#include <cstdint>
#include <string>
#include <vector>

namespace tiptool {

// No input file tiptool takes comes near this.
constexpr size_t kMaxInputBytes = size_t{1} << 30;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Writes to a temporary file next to `path` and renames it over `path`, so a failed run never
// leaves a half-written file behind.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

// A file being written: a temporary next to its final path until Commit renames it.
class PendingFile {
 public:
  explicit PendingFile(std::string path);
  ~PendingFile();  // removes the temporary unless committed
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool Open(std::string& error);
  bool Write(const uint8_t* data, size_t length, std::string& error);
  bool Commit(std::string& error);

 private:
  std::string path_, temporary_;
  int fd_ = -1;
  bool committed_ = false;
};

std::string LowerExtension(const std::string& path);

}  // namespace tiptool
