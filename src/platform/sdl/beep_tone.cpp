/*
 * Builds each beep sample on demand from the position: a sine at kBeepHz, faded linearly at both
 * ends, added to both channels of the interleaved buffer and clamped to 16 bits.
 */
#include "platform/sdl/beep_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double kAmplitude = 0.3 * 32767;
constexpr int kRampFrames = kOutputRate / 200;  // 5 ms fade in and out: no clicks

double Envelope(int position) {
  // edge is the distance to the nearer end; with kRampFrames of 220, position 110 gives 0.5 and
  // either end gives 0.
  int edge = std::min(position, kBeepFrames - 1 - position);
  return edge >= kRampFrames ? 1.0 : static_cast<double>(edge) / kRampFrames;
}

int16_t Saturate(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }
}  // namespace

void BeepTone::MixInto(int16_t* out, int frames) {
  for (int i = 0; i < frames && playing(); ++i, ++position_) {
    double angle = 2.0 * std::numbers::pi * kBeepHz * position_ / kOutputRate;
    int sample = static_cast<int>(std::lround(kAmplitude * Envelope(position_) * std::sin(angle)));
    out[2 * i] = Saturate(out[2 * i] + sample);
    out[2 * i + 1] = Saturate(out[2 * i + 1] + sample);
  }
}

}  // namespace platform
