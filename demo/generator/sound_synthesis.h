#pragma once
// Small building blocks for the demo's sounds: sample buffers in floating point, partials with
// exponential decay, a two-pole resonator for formants, and the conversion to a wave file image.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace demo {

using Samples = std::vector<float>;  // mono, -1 ... 1

inline constexpr double kTwoPi = 6.283185307179586;

// A decaying sine partial added into `out` from sample `start`.
void AddPartial(Samples& out, int rate, size_t start, double hz, double amplitude, double decay_seconds);

// A resonator (band-pass) at a frequency that may change from sample to sample.
class Resonator {
 public:
  float Step(float in, double hz, double bandwidth, int rate);

 private:
  double y1_ = 0, y2_ = 0;
};

// A repeatable noise source.
class Noise {
 public:
  float Next();

 private:
  uint32_t state_ = 0x2545F491u;
};

// The samples scaled so that their peak is `peak`, as a 16-bit or 8-bit PCM wave image.
std::vector<uint8_t> ToWave(const Samples& samples, int rate, int bits, double peak = 0.7);

}  // namespace demo
