#pragma once
// Writes a bitmap as an uncompressed 24-bit BMP file image (rows bottom-up, padded to 4
// bytes), for tools and tests.
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

class Bitmap;

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap);
// False when the file cannot be written; the file is replaced only once it is complete.
bool WriteBmp(const Bitmap& bitmap, const std::string& path);

}  // namespace gfx
