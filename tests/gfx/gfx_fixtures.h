#pragma once
// Small pictures for exact pixel tests.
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

inline gfx::Bitmap Filled(int width, int height, uint32_t colour) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.set_pixel(x, y, colour);
  return bitmap;
}

inline std::vector<uint32_t> Pixels(const gfx::Bitmap& bitmap) {
  std::vector<uint32_t> out;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) out.push_back(bitmap.pixel(x, y));
  return out;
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
