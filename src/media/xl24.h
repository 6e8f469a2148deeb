#pragma once
// XL24, the engine's compressed 24-bit picture format. A 16-byte header ("XL24", a reserved
// word, width and height as signed 32-bit little-endian values) is followed by the rows from the
// bottom of the picture to the top. Each row is a sequence of codes producing exactly `width`
// blue-green-red pixels, which are XOR deltas against the row decoded before (zeros for the
// first):
//   0 k       k + 2 pixels of delta 0          128        delta 0 to the end of the row
//   1         1 pixel of delta 0               129..254 p (code - 128) pixels of delta p
//   2..127 p* that many literal delta pixels   255 p      delta p to the end of the row
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {
class Bitmap;
}

namespace media {

constexpr char kXl24Magic[4] = {'X', 'L', '2', '4'};
constexpr size_t kXl24HeaderSize = 16;

// Decodes an XL24 image into a 24-bit bitmap. False for a damaged image: a bad header or size,
// codes that run out of data, or a code that would produce more pixels than its row holds.
bool DecodeXL24(const uint8_t* data, size_t size, gfx::Bitmap& bitmap);

// Encodes the bitmap's pixels as an XL24 image.
std::vector<uint8_t> EncodeXL24(const gfx::Bitmap& bitmap);

}  // namespace media
