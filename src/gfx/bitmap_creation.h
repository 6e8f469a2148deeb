#pragma once
// Creating bitmaps with a size and a bit count, and switching their pixel format. Bit counts:
// -1 leave the format (a new bitmap gets the display's own), 0 device-dependent, 1, 4, 8, 15,
// 16, 24, 32; any other value changes nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gfx/bitmap.h"

namespace gfx {

// A file image or scratch buffer in memory.
using MemoryStream = std::vector<uint8_t>;

// The largest stream NewMemoryStream makes; a larger request gives an empty stream.
constexpr int64_t kMaxMemoryStream = int64_t{1} << 28;
MemoryStream NewMemoryStream(int64_t size);

// The format a bit count selects, or none for -1 and unknown counts.
std::optional<PixelFormat> FormatOfBits(int bits);

// The size is applied only when both width and height are positive.
std::unique_ptr<Bitmap> NewBitmap(int width, int height, int bits);
// A monochrome bitmap with the palette (colour0, colour1), every pixel colour0, loaded from a
// 66-byte BMP file image; the size is applied only when both width and height exceed 1.
std::unique_ptr<Bitmap> NewTwoColourBitmap(int width, int height, uint32_t colour0, uint32_t colour1);
// The 1x1 two-colour BMP file image NewTwoColourBitmap loads.
std::array<uint8_t, 66> TwoColourBmpImage(uint32_t colour0, uint32_t colour1);

// Bits >= 0 set the format; the size changes only when both values are positive and differ
// from the current size.
void ReshapeBitmap(Bitmap* bitmap, int width, int height, int bits);
// The target takes the source's size, then the format of `bits`, or the source's format for
// bits -1.
void MatchBitmap(const Bitmap* source, Bitmap* target, int bits);
// Sets the format by bit count and answers the format the bitmap had before.
PixelFormat SetBitmapBits(Bitmap* bitmap, int bits);

}  // namespace gfx
