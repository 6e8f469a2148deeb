// Arbitrary bytes as a wave file (a RIFF form): the format and data chunks found always lie
// inside the image, whatever sizes the chunks claim.
#include <cstddef>
#include <cstdint>

#include "media/riff.h"
#include "media/wave_files.h"

namespace {
bool Inside(const uint8_t* image, size_t size, const uint8_t* part, size_t bytes) {
  return bytes == 0 || (part >= image && part <= image + size && bytes <= static_cast<size_t>(image + size - part));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  media::WaveImage wave;
  if (media::ParseWave(data, size, wave)) {
    if (!Inside(data, size, wave.data, wave.data_bytes) || !Inside(data, size, wave.extra, wave.extra_bytes))
      __builtin_trap();
    volatile uint8_t sink = 0;
    for (size_t i = 0; i < wave.data_bytes; i += 97) sink = sink ^ wave.data[i];
  }
  // Every chunk of any form, as the other RIFF readers walk them.
  media::RiffChunk form;
  if (media::FindRiffForm(data, size, "WAVE", form)) {
    media::RiffChunk chunk;
    size_t at = 0, after = 0;
    while (media::FindRiffChunk(form, at, "LIST", chunk, after) && after > at) at = after;
  }
  return 0;
}
