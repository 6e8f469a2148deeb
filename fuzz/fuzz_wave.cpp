// Wave file images decoded to the mixer's format (PCM and ADPCM through libavcodec); the result
// is whole stereo frames and bounded by what the image can hold.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/wave_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<int16_t> pcm;
  if (media::DecodeWave(data, size, pcm) && pcm.size() % 2 != 0) __builtin_trap();
  return 0;
}
