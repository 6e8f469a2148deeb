// Arbitrary bytes as a standard MIDI file, played by the synthesizer's own player for a short
// stretch of rendered sound: a file it refuses or cannot make sense of plays nothing, and none
// hangs or crashes the mixer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "media/midi_output.h"

namespace {
std::unique_ptr<media::MidiOutput> output;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  output = std::make_unique<media::MidiOutput>();
  if (!output->Load("/usr/share/sounds/sf2/TimGM6mb.sf2")) std::abort();
  std::atexit([] { output.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kFrames = 512;
  std::vector<float> mix(2 * kFrames);
  if (output->PlayFile(std::vector<uint8_t>(data, data + size), true))
    for (int i = 0; i < 8 && output->playing(); ++i) output->MixInto(mix.data(), kFrames);
  output->Stop();
  return 0;
}
