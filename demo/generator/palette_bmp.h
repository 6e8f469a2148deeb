#pragma once
// 8-bit palette BMP file images: the older form of the game's pictures, which the engine's BMP
// reader must read alongside 24-bit BMP and XL24.
#include <cstdint>
#include <vector>

#include "colour_reduction.h"

namespace demo {

// An uncompressed BMP file image with a 256-entry colour table and one byte per pixel, rows
// bottom-up and padded to 4 bytes.
std::vector<uint8_t> EncodePaletteBmp(const PalettePicture& picture);

}  // namespace demo
