#pragma once
// Decoded pictures in the pixel formats the era codecs give (15-bit RGB, 8-bit palette, 24-bit
// RGB or BGR) converted to blue-green-red rows directly; other formats go through swscale.
#include <cstdint>

#include "gfx/bitmap.h"

namespace media {

// Converts width x height pixels of FFmpeg pixel format `format` (planes and their strides as
// a decoded frame holds them) into `out`, which has that size. False when the format is not
// one of those above.
bool ConvertEraPixels(int format, const uint8_t* const planes[], const int strides[], int width, int height,
                      gfx::Bitmap& out);

}  // namespace media
