/*
 * Converts a few older pixel formats straight into the bitmap's blue-green-red rows, at three
 * bytes per pixel. ConvertEraPixels returns false for any other format, a size mismatch or a
 * missing palette, and the caller then falls back to swscale.
 */
#include "media/video_pixels.h"

#include <cstring>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace media {

namespace {
// A 5-bit channel spread over 8 bits, so that full intensity stays full.
constexpr uint8_t Expand5(unsigned v) { return static_cast<uint8_t>(v << 3 | v >> 2); }

// Each pixel is a 16-bit little-endian word: blue in bits 0-4, green in 5-9, red in 10-14. Expand5
// maps 31 to 255 and 16 to 132.
void Rgb555Row(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 2, out += 3) {
    unsigned v = static_cast<unsigned>(in[0] | in[1] << 8);
    out[0] = Expand5(v & 31);
    out[1] = Expand5(v >> 5 & 31);
    out[2] = Expand5(v >> 10 & 31);
  }
}

void Rgb24Row(const uint8_t* in, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, in += 3, out += 3) {
    // The input is red-green-blue order, so the outer bytes are swapped.
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
  }
}

// The palette plane holds 256 native-endian words 0xAARRGGBB.
void Pal8Row(const uint8_t* in, const uint32_t* palette, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x, out += 3) {
    uint32_t colour = palette[in[x]];
    // The low byte of 0xAARRGGBB is blue, so the bytes come out blue, green, red, and alpha is
    // dropped.
    out[0] = static_cast<uint8_t>(colour);
    out[1] = static_cast<uint8_t>(colour >> 8);
    out[2] = static_cast<uint8_t>(colour >> 16);
  }
}
}  // namespace

bool ConvertEraPixels(int format, const uint8_t* const planes[], const int strides[], int width, int height,
                      gfx::Bitmap& out) {
  if (out.width() != width || out.height() != height) return false;
  uint32_t palette[256];
  switch (format) {
    case AV_PIX_FMT_RGB555LE:
      for (int y = 0; y < height; ++y) Rgb555Row(planes[0] + static_cast<ptrdiff_t>(y) * strides[0], out.row(y), width);
      return true;
    case AV_PIX_FMT_RGB24:
      for (int y = 0; y < height; ++y) Rgb24Row(planes[0] + static_cast<ptrdiff_t>(y) * strides[0], out.row(y), width);
      return true;
    case AV_PIX_FMT_BGR24:
      for (int y = 0; y < height; ++y)
        std::memcpy(out.row(y), planes[0] + static_cast<ptrdiff_t>(y) * strides[0], static_cast<size_t>(width) * 3);
      return true;
    case AV_PIX_FMT_PAL8:
      // Paletted frames need their palette plane.
      if (!planes[1]) return false;
      // The 256 palette words are copied into a local array before the rows are read.
      std::memcpy(palette, planes[1], sizeof palette);
      for (int y = 0; y < height; ++y) Pal8Row(planes[0] + static_cast<ptrdiff_t>(y) * strides[0], palette, out.row(y), width);
      return true;
    default: return false;
  }
}

}  // namespace media
