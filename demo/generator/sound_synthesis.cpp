/*
 * Synthesizes mono float buffers and packs them as wave images. AddPartial mixes decaying sines
 * into a buffer the caller owns. Resonator and Noise carry state from call to call, so they are
 * stepped one sample at a time. ToWave rescales a finished buffer before it is written.
 */
#include "sound_synthesis.h"

#include <algorithm>
#include <cmath>

#include "media/sound_file_writer.h"

namespace demo {

void AddPartial(Samples& out, int rate, size_t start, double hz, double amplitude, double decay_seconds) {
  for (size_t i = start; i < out.size(); ++i) {
    const double t = static_cast<double>(i - start) / rate;
    const double level = amplitude * std::exp(-t / decay_seconds);
    // Stops once the envelope drops below 1e-4; with amplitude 1 and a decay of 0.1 s, that
    // happens after about 0.92 s.
    if (level < 1e-4) break;
    out[i] += static_cast<float>(level * std::sin(kTwoPi * hz * t));
  }
}

float Resonator::Step(float in, double hz, double bandwidth, int rate) {
  const double r = std::exp(-M_PI * bandwidth / rate);
  const double b1 = 2 * r * std::cos(kTwoPi * hz / rate), b2 = -r * r;
  const double y = (1 - r) * in + b1 * y1_ + b2 * y2_;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

std::vector<uint8_t> ToWave(const Samples& samples, int rate, int bits, double peak) {
  float largest = 1e-6f;
  for (float s : samples) largest = std::max(largest, std::fabs(s));
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  const double scale = peak * 32767.0 / largest;
  for (float s : samples) pcm.push_back(static_cast<int16_t>(std::lround(s * scale)));
  return media::MakePcmWave(rate, 1, bits, pcm);
}

}  // namespace demo
