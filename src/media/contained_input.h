#pragma once
// A media file opened for libavformat through our own reads. Only a regular file is opened,
// without waiting (a named pipe is refused at once), and every further open the demuxer tries
// (a playlist's segments, a reference to another file or a network address) is refused: a file
// in a game's folders cannot make the decoder read anything but itself.
#include <cstdio>
#include <string>

struct AVFormatContext;
struct AVIOContext;

namespace media {

class ContainedInput {
 public:
  ContainedInput() = default;
  ~ContainedInput();
  ContainedInput(const ContainedInput&) = delete;
  ContainedInput& operator=(const ContainedInput&) = delete;

  // Opens the file and reads its container header. False with `error` when the file cannot be
  // opened or is not a container libavformat knows.
  bool Open(const std::string& path, std::string& error);
  // The open container; null before a successful Open.
  AVFormatContext* format() const { return format_; }
  void Close();

 private:
  std::FILE* file_ = nullptr;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
};

}  // namespace media
