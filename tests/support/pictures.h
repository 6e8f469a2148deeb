#pragma once
// Pictures for exact pixel tests: made from a list of pixels, filled with one colour or painted
// by a function of the position, and read back as pixels, masks or comparisons.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gfx/bitmap.h"

namespace gfx_test {

// A bitmap of `width` columns whose pixels are given row by row.
inline gfx::Bitmap Picture(int width, std::initializer_list<uint32_t> pixels) {
  const int height = static_cast<int>(pixels.size()) / width;
  gfx::Bitmap bitmap(width, height);
  int i = 0;
  for (uint32_t colour : pixels) {
    bitmap.set_pixel(i % width, i / width, colour);
    ++i;
  }
  return bitmap;
}

// Sets every pixel of `picture` to `colour_of(x, y)`.
template <typename ColourOf>
void Paint(gfx::Bitmap& picture, ColourOf colour_of) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.set_pixel(x, y, static_cast<uint32_t>(colour_of(x, y)));
}

template <typename ColourOf>
gfx::Bitmap Painted(int width, int height, ColourOf colour_of,
                    gfx::PixelFormat format = gfx::PixelFormat::Device) {
  gfx::Bitmap picture(width, height, format);
  Paint(picture, colour_of);
  return picture;
}

inline gfx::Bitmap Filled(int width, int height, uint32_t colour) {
  return Painted(width, height, [colour](int, int) { return colour; });
}

inline std::vector<uint32_t> Pixels(const gfx::Bitmap& bitmap) {
  std::vector<uint32_t> out;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) out.push_back(bitmap.pixel(x, y));
  return out;
}

inline bool SamePixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() && Pixels(a) == Pixels(b);
}

// One character per pixel: '#' where the pixel has `colour`, '.' elsewhere; rows end in '\n'.
inline std::string Mask(const gfx::Bitmap& bitmap, uint32_t colour) {
  std::string out;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) out += bitmap.pixel(x, y) == colour ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace gfx_test
