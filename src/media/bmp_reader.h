#pragma once
// Reading Windows BMP files into 24-bit bitmaps: 1, 4 and 8 bits with a palette (uncompressed,
// RLE4 and RLE8), 16 and 32 bits (uncompressed or with bit-field masks) and 24 bits, bottom-up
// or top-down, with the old 12-byte core header or any later header. The bitmap keeps the file's
// pixel format as its format tag and a palette picture's colours in its palette.
#include <cstddef>
#include <cstdint>

namespace gfx {
class Bitmap;
}

namespace media {

// False for anything that is not a readable BMP image: a bad header, an unsupported form, a
// picture too large, or pixel data that is missing.
bool DecodeBmp(const uint8_t* data, size_t size, gfx::Bitmap& bitmap);

// How many bytes of the file an uncompressed BMP image needs, by what its headers at the front
// of `head` declare (headers, colour table and pixel rows): a loader need read no further.
// -1 when the head does not tell (run-length pixels, a damaged or cut-off header).
int64_t BmpBytesNeeded(const uint8_t* head, size_t size);

}  // namespace media
