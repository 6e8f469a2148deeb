#pragma once
// Wave file images decoded to the mixer's format (44,100 Hz stereo 16-bit): PCM of 8 or 16 bits
// with any channel count and rate, and the compressed forms MS ADPCM and IMA ADPCM (libavcodec).
// A data chunk that claims more bytes than the image holds gives what is there.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace media {

struct WaveImage;

// False for an image that is not a wave file, or whose format cannot be played; `pcm` then
// holds nothing. A wave with no whole sample gives true and no frames.
bool DecodeWave(const uint8_t* image, size_t size, std::vector<int16_t>& pcm);
bool DecodeWave(const WaveImage& wave, std::vector<int16_t>& pcm);

}  // namespace media
