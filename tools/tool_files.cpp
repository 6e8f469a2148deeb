/*
 * Wraps the host's whole-file reader and atomic writer, turning their failures into text for the
 * user. Reads are capped at kMaxInputBytes. Writes go through PendingFile, whose Open, Write and
 * Commit must run in that order.
 */
#include "tool_files.h"

#include "host/file_reader.h"

namespace tiptool {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  host::FileBytes file = host::ReadWholeFile(path, kMaxInputBytes);
  error = file.error;
  bytes = std::move(file.bytes);
  return file.ok();
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  PendingFile file(path);
  // Because of `&&`, a failed step stops the chain, so Commit runs only after Open and Write have
  // succeeded.
  return file.Open(error) && file.Write(bytes.data(), bytes.size(), error) && file.Commit(error);
}

// Failed fills `error` and returns false, so each `||` yields false on failure.
bool PendingFile::Open(std::string& error) { return file_.Open() || Failed("cannot create", error); }

bool PendingFile::Write(const uint8_t* data, size_t length, std::string& error) {
  return file_.Write(data, length) || Failed("cannot write", error);
}

bool PendingFile::Commit(std::string& error) { return file_.Commit() || Failed("cannot write", error); }

bool PendingFile::Failed(const char* what, std::string& error) const {
  error = std::string(what) + " " + file_.path() + ": " + file_.error();
  return false;
}

// Only a dot after the last slash counts. For example, "x.PNG" gives ".png", "a.tar.gz" gives
// ".gz", and "out.d/pic" gives an empty string.
std::string LowerExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

}  // namespace tiptool
