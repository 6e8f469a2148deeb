// The demo's sound effects (WAVS\): the station chime, the shrine bell and a soft click.
#include <cmath>

#include "makers.h"
#include "sound_synthesis.h"

namespace demo {

namespace {
constexpr int kRate = 22050;

// Two bell tones falling a third, with the inharmonic partials of a struck bar.
Samples Chime() {
  Samples out(static_cast<size_t>(kRate * 1.8), 0.0f);
  const double notes[] = {659.26, 523.25};
  for (int n = 0; n < 2; ++n) {
    const size_t start = static_cast<size_t>(n * 0.45 * kRate);
    for (const auto& [ratio, amplitude, decay] : {std::tuple{1.0, 1.0, 0.6}, {2.76, 0.35, 0.25}, {5.4, 0.15, 0.1}})
      AddPartial(out, kRate, start, notes[n] * ratio, amplitude, decay);
  }
  return out;
}

// A shaken bell: short bursts of high partials at uneven times.
Samples Bell() {
  constexpr int kBellRate = 11025;
  Samples out(static_cast<size_t>(kBellRate * 1.2), 0.0f);
  Noise jitter;
  double at = 0.0;
  for (int strike = 0; strike < 9; ++strike) {
    const size_t start = static_cast<size_t>(at * kBellRate);
    const double strength = 1.0 - strike * 0.08;
    for (double hz : {2630.0, 3710.0, 4420.0}) AddPartial(out, kBellRate, start, hz * (1.0 + 0.01 * jitter.Next()), strength / 3, 0.12);
    at += 0.07 + 0.03 * (jitter.Next() + 1.0);
  }
  return out;
}

// A falling blip for choices.
Samples Click() {
  Samples out(static_cast<size_t>(kRate * 0.09), 0.0f);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTwoPi * (1400.0 - 6000.0 * t) / kRate;
    out[i] = static_cast<float>(std::exp(-t / 0.025) * std::sin(phase));
  }
  return out;
}
}  // namespace

void MakeSoundEffects(GameFiles& files) {
  AddData(files, "WAVS", "CHIME.WAV", ToWave(Chime(), kRate, 16));
  AddData(files, "WAVS", "BELL.WAV", ToWave(Bell(), 11025, 8));
  AddData(files, "WAVS", "CLICK.WAV", ToWave(Click(), kRate, 16, 0.5));
}

}  // namespace demo
