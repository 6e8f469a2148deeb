#pragma once
// The headless host's record of everything the mixer rendered: a 16-bit stereo 44,100 Hz WAV
// file, written as the run goes to a temporary file beside the target and renamed over it when
// the run ends, so a broken run never leaves a partial file under the final name.
#include <cstdint>
#include <memory>
#include <string>

#include "host/file_writer.h"

namespace platform {

class AudioRecorder {
 public:
  AudioRecorder() = default;
  ~AudioRecorder() = default;  // an unfinished record leaves no file
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  bool Open(const std::string& path);
  bool recording() const { return file_ != nullptr; }
  void Append(const int16_t* frames, int count);
  // Completes the header and puts the file in place. False when anything failed.
  bool Finish();

 private:
  std::unique_ptr<host::AtomicFileWriter> file_;
  uint64_t frames_ = 0;
};

}  // namespace platform
