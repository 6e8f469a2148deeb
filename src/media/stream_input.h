#pragma once
// A sound that arrives while it plays (a video's sound track): the producer pushes interleaved
// PCM at its own rate, the mixer plays it as it comes. Its clock is the time of the sound heard
// so far, which the producer synchronises its pictures to. Not thread-safe: the mixer
// serialises calls.
#include <cstdint>
#include <deque>

#include "media/pcm_resampler.h"

namespace media {

class StreamInput {
 public:
  bool Open(int rate, int channels, PcmFormat format);
  void Close();
  bool open() const { return open_; }
  // Converts and queues `frames` frames. False when not open or the data cannot be converted.
  bool Push(const uint8_t* const* planes, int frames);
  // No more data will come: the queue plays out and the filter's last frames with it.
  void Finish();
  void Pause(bool paused) { paused_ = paused; }
  uint64_t played_frames() const { return played_; }
  uint64_t queued_frames() const { return queue_.size() / 2; }
  void MixInto(float* mix, int frames);

 private:
  PcmResampler resampler_;
  std::deque<int16_t> queue_;
  uint64_t played_ = 0;
  bool open_ = false;
  bool paused_ = false;
};

}  // namespace media
