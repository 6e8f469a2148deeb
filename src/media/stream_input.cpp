/*
 * Plays a pushed sound stream. Incoming data is converted by the resampler into 16-bit stereo
 * samples held in a deque, and MixInto drains it into the mixer's float buffer. played_ counts the
 * frames mixed so far. Open calls Close first, so an earlier stream's queue and count are dropped.
 */
#include "media/stream_input.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace media {

bool StreamInput::Open(int rate, int channels, PcmFormat format) {
  Close();
  open_ = resampler_.Open(rate, channels, format);
  return open_;
}

void StreamInput::Close() {
  resampler_.Close();
  queue_.clear();
  played_ = 0;
  open_ = paused_ = false;
}

bool StreamInput::Push(const uint8_t* const* planes, int frames) {
  std::vector<int16_t> converted;
  if (!open_ || !resampler_.Convert(planes, frames, converted)) return false;
  queue_.insert(queue_.end(), converted.begin(), converted.end());
  return true;
}

void StreamInput::Finish() {
  std::vector<int16_t> rest;
  resampler_.Flush(rest);
  queue_.insert(queue_.end(), rest.begin(), rest.end());
}

void StreamInput::MixInto(float* mix, int frames) {
  if (!open_ || paused_) return;
  // The queue holds samples, two per stereo frame, so a short queue mixes only what it has.
  const size_t take = std::min(queue_.size(), static_cast<size_t>(frames) * 2);
  // The factor 1/32768 scales 16-bit samples into the range -1 to 1.
  for (size_t i = 0; i < take; ++i) mix[i] += queue_[i] * (1.0f / 32768.0f);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(take));
  played_ += take / 2;
}

}  // namespace media
