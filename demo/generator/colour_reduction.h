#pragma once
// Reducing a 24-bit picture to a palette of at most 256 colours: the palette by median cut over
// the picture's colours, the pixels by the nearest palette entry after a light ordered dither
// (which keeps smooth skies from banding).
#include <cstdint>
#include <vector>

namespace gfx {
class Bitmap;
}

namespace demo {

struct PalettePicture {
  int width = 0, height = 0;
  std::vector<uint32_t> palette;  // 0x00BBGGRR, at most 256
  std::vector<uint8_t> indices;   // width x height, top row first
};

PalettePicture ReduceColours(const gfx::Bitmap& picture);
// The 24-bit picture the palette picture shows.
gfx::Bitmap Expand(const PalettePicture& picture);

}  // namespace demo
