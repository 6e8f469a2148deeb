/*
 * Reads a WAV file's samples by skipping a fixed 44-byte header, checking only the RIFF tag. It
 * then scans the interleaved stereo frames for the first loud frame and for the end of the loud
 * part, within a clamped range.
 */
#include "support/sound_samples.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sound_test {

std::vector<int16_t> ReadRenderedWave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr size_t kHeader = 44;
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
  // An odd trailing byte is dropped, and samples are copied in host byte order.
  std::vector<int16_t> samples((bytes.size() - kHeader) / 2);
  std::memcpy(samples.data(), bytes.data() + kHeader, samples.size() * 2);
  return samples;
}

namespace {
bool Loud(const std::vector<int16_t>& stereo, int64_t frame, int threshold) {
  const size_t at = static_cast<size_t>(frame) * 2;
  return std::abs(stereo[at]) > threshold || std::abs(stereo[at + 1]) > threshold;
}
int64_t Limit(const std::vector<int16_t>& stereo, int64_t to) {
  const auto frames = static_cast<int64_t>(stereo.size() / 2);
  // A negative or too-large end means the whole buffer: with 1000 frames, to = -1 or to = 5000
  // both give 1000.
  return to < 0 || to > frames ? frames : to;
}
}  // namespace

int64_t FirstLoudFrame(const std::vector<int16_t>& stereo, int64_t from, int64_t to, int threshold) {
  for (int64_t frame = from; frame < Limit(stereo, to); ++frame)
    if (Loud(stereo, frame, threshold)) return frame;
  return -1;
}

int64_t EndOfSound(const std::vector<int16_t>& stereo, int64_t from, int64_t to, int threshold) {
  // Scans backwards from the clamped end, so the first loud frame met is the last one in the
  // range, and the result is one past it.
  for (int64_t frame = Limit(stereo, to) - 1; frame >= from; --frame)
    if (Loud(stereo, frame, threshold)) return frame + 1;
  return -1;
}

}  // namespace sound_test
