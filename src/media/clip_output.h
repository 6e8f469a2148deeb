#pragma once
// One output that plays a decoded sound (mixer format) once or looped: the wave channel of
// voices and effects, and the wave BGM output. Not thread-safe: the mixer serialises calls.
#include <cstdint>
#include <memory>
#include <vector>

namespace media {

using PcmClip = std::vector<int16_t>;  // interleaved stereo frames at the mixing rate

class ClipOutput {
 public:
  // Starts `clip` from its first frame, replacing what played. An empty clip plays nothing.
  void Play(std::shared_ptr<const PcmClip> clip, bool loop);
  void Stop();
  bool playing() const { return clip_ != nullptr; }
  void MixInto(float* mix, int frames);

 private:
  std::shared_ptr<const PcmClip> clip_;
  size_t at_ = 0;  // samples played
  bool loop_ = false;
};

}  // namespace media
