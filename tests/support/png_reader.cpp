/*
 * Reads a PNG with libpng's simplified API and copies its rows into an Rgb24 picture; if either
 * read step fails, it returns a default-constructed picture.
 */
#include "support/png_reader.h"

#include <png.h>

#include <algorithm>
#include <vector>

gfx::Bitmap ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_BGR;
  std::vector<uint8_t> bgr(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed 3-byte pixels, so row y starts at y * width * 3 in
  // bgr, which the copy loop relies on.
  if (!png_image_finish_read(&image, nullptr, bgr.data(), 0, nullptr)) return {};
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  gfx::Bitmap picture(width, height, gfx::PixelFormat::Rgb24);
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(bgr.data() + static_cast<size_t>(y) * row_bytes, row_bytes, picture.row(y));
  return picture;
}
