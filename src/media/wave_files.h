#pragma once
// What the engine requires of wave files: a RIFF form "WAVE" with a "fmt " chunk (the wave
// format record, whose extra-size field is read when the chunk holds it) followed by a "data"
// chunk.
#include <cstddef>
#include <cstdint>

namespace media {

struct WaveFormat {
  uint16_t format_tag = 0;  // 1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM ...
  uint16_t channels = 0;
  uint32_t samples_per_second = 0;
  uint32_t bytes_per_second = 0;
  uint16_t block_align = 0;
  uint16_t bits_per_sample = 0;
  uint16_t extra_size = 0;  // 0 when the chunk ends before the field
};

struct WaveImage {
  WaveFormat format;
  const uint8_t* extra = nullptr;  // the format's extra bytes (ADPCM coefficients ...)
  size_t extra_bytes = 0;          // as many of extra_size as the chunk holds
  const uint8_t* data = nullptr;
  size_t data_bytes = 0;        // the sample bytes present in the image
  bool data_truncated = false;  // the data chunk claims more bytes than the image holds
};

// Finds the format and the samples of a wave file image. False when the form, the format chunk
// (at least the 16 bytes before the extra-size field) or the data chunk is missing.
bool ParseWave(const uint8_t* image, size_t size, WaveImage& wave);

}  // namespace media
