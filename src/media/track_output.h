#pragma once
// The CD audio output: a track file decoded as it plays, from its start to an end frame,
// once or looped. Not thread-safe: the mixer serialises calls.
#include <cstdint>
#include <memory>
#include <vector>

#include "media/audio_file_decoder.h"

namespace media {

class TrackOutput {
 public:
  // Plays `decoder` from where it stands up to `end_frame` frames (0: nothing).
  void Play(std::unique_ptr<AudioFileDecoder> decoder, uint64_t end_frame, bool loop);
  void Stop();
  bool playing() const { return decoder_ != nullptr; }
  void MixInto(float* mix, int frames);

 private:
  bool PassEnded();

  std::unique_ptr<AudioFileDecoder> decoder_;
  uint64_t end_frame_ = 0;
  uint64_t position_ = 0;
  bool loop_ = false;
  std::vector<int16_t> scratch_;
};

}  // namespace media
