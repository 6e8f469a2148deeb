// The demo's voice clips (WAVE\): a voiced source shaped by three formant resonators, one vowel
// per syllable with a falling or rising pitch, so that the characters seem to say a few words.
#include <cmath>
#include <string>

#include "makers.h"
#include "sound_synthesis.h"

namespace demo {

namespace {
constexpr int kRate = 22050;

struct Formants {
  double f1, f2, f3;
};

Formants Vowel(char vowel) {
  switch (vowel) {
    case 'a': return {800, 1300, 2800};
    case 'i': return {300, 2300, 3000};
    case 'u': return {350, 1300, 2500};
    case 'e': return {500, 1900, 2800};
    default: return {500, 900, 2800};
  }
}

struct Speaker {
  double pitch;         // Hz at the start of a phrase
  double formant_scale;  // shorter or longer vocal tract
};

// `syllables`: one vowel letter per syllable; an upper-case letter is stressed (higher, longer).
Samples Speak(const Speaker& speaker, const std::string& syllables, double rise) {
  const double syllable_seconds = 0.16;
  const size_t per = static_cast<size_t>(syllable_seconds * kRate);
  Samples out(per * (syllables.size() + 2), 0.0f);
  Resonator r1, r2, r3;
  Noise breath;
  double phase = 0.0;
  for (size_t i = 0; i < per * syllables.size(); ++i) {
    const size_t k = i / per;
    const char letter = syllables[k];
    const bool stressed = letter >= 'A' && letter <= 'Z';
    const Formants f = Vowel(static_cast<char>(stressed ? letter - 'A' + 'a' : letter));
    const double along = static_cast<double>(i) / static_cast<double>(per * syllables.size());
    const double pitch = speaker.pitch * (1.0 + rise * along) * (stressed ? 1.15 : 1.0);
    phase += pitch / kRate;
    phase -= std::floor(phase);
    const double in_syllable = static_cast<double>(i % per) / static_cast<double>(per);
    const double envelope = std::sin(M_PI * std::min(1.0, in_syllable * 1.2));
    const float source = static_cast<float>((1.0 - 2.0 * phase) * envelope + 0.02 * breath.Next());
    const double s = speaker.formant_scale;
    out[i] = r1.Step(source, f.f1 * s, 90, kRate) + 0.6f * r2.Step(source, f.f2 * s, 120, kRate) +
             0.3f * r3.Step(source, f.f3 * s, 180, kRate);
  }
  return out;
}
}  // namespace

void MakeVoices(GameFiles& files) {
  const Speaker akari{250, 1.15}, kaito{125, 0.95};
  AddData(files, "WAVE", "AKARI01.WAV", ToWave(Speak(akari, "aIaiAa", 0.25), kRate, 16));
  AddData(files, "WAVE", "AKARI02.WAV", ToWave(Speak(akari, "eEoiaOu", -0.2), kRate, 16));
  AddData(files, "WAVE", "KAITO01.WAV", ToWave(Speak(kaito, "oOoiaAiaA", -0.15), kRate, 16));
}

}  // namespace demo
