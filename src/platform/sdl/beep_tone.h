#pragma once
// The beep of the message boxes: a short sine tone mixed over whatever else is playing.
#include <cstdint>

namespace platform {

constexpr int kOutputRate = 44100;
constexpr int kBeepHz = 800;
constexpr int kBeepFrames = kOutputRate / 10;  // 100 ms

class BeepTone {
 public:
  // Starts the tone from its beginning (a beep during a beep restarts it).
  void Start() { position_ = 0; }
  bool playing() const { return position_ < kBeepFrames; }
  // Adds the next `frames` stereo frames of the tone to `out`, saturating.
  void MixInto(int16_t* out, int frames);

 private:
  int position_ = kBeepFrames;
};

}  // namespace platform
