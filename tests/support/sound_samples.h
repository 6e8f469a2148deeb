#pragma once
// Sounds for tests: tones as sample lists, and reading back a rendered 16-bit stereo WAV.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_test {

// `frames` frames of a sine tone, interleaved over `channels`.
inline std::vector<int16_t> Tone(int rate, int channels, int frames, double hz = 440.0, int amplitude = 12000) {
  std::vector<int16_t> samples;
  for (int i = 0; i < frames; ++i) {
    const auto value = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * hz * i / rate));
    for (int c = 0; c < channels; ++c) samples.push_back(value);
  }
  return samples;
}

// The interleaved stereo samples of a 44-byte-header PCM WAV file; empty when unreadable.
std::vector<int16_t> ReadRenderedWave(const std::string& path);

// The first and one past the last frame whose left or right sample's magnitude exceeds
// `threshold` within [from, to); -1 when there is none.
int64_t FirstLoudFrame(const std::vector<int16_t>& stereo, int64_t from = 0, int64_t to = -1, int threshold = 200);
int64_t EndOfSound(const std::vector<int16_t>& stereo, int64_t from = 0, int64_t to = -1, int threshold = 200);

inline int64_t MsToFrame(int64_t ms) { return ms * 44100 / 1000; }

}  // namespace sound_test
