#pragma once
// Transition effects that work pixel by pixel: the dissolve, the cross-fade and the fade to
// and from a colour, and the palette fade step of BMP file images.
#include <cstdint>

#include "gfx/bitmap_creation.h"

namespace gfx {

class Bitmap;
struct Canvas;

// Pixel-grid dissolve in 2^level frames (level 1..6; above 6 counts as 6 at twice the time).
void Dissolve(int level, int time, const Bitmap* picture, Canvas* canvas);
// Blends from the old picture to the new in 2^shift frames (shift 1..7), the last frame
// exactly the new picture.
void CrossFade(int shift, int time, const Bitmap* picture, Canvas* canvas);
// Fades between the picture and a solid colour in 2^shift frames: direction 1 from the colour
// to the picture, 0 from the picture to the colour. The picture is not changed.
void FadeWithColour(int direction, int shift, int time, uint32_t colour, const Bitmap* picture,
                    Canvas* canvas);

// The colour table of a BMP file image with up to 8 bits per pixel.
struct PaletteLocation {
  size_t offset = 0;  // of the first 4-byte entry (blue, green, red, reserved)
  int count = 0;
};
// Locates the colour table; a count of 0 when the image is not a BMP file image with an
// information header and a colour table that lies inside it.
PaletteLocation FindPalette(const MemoryStream& image);
// One step of a palette fade (step clamped to 0 .. 2^shift - 1) from the source image's colour
// table into the target's, by the formulas of FadeWithColour with n = step. Nothing unless
// both images hold the same table.
void PaletteFadeStep(int direction, int shift, int step, MemoryStream& target,
                     const MemoryStream& source, uint32_t colour);

}  // namespace gfx
