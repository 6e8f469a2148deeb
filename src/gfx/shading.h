#pragma once
// Brightness changes in percent (0 black, 100 unchanged, 200 white) and the keyed blit with a
// shadow colour. Both work on the pixel rows directly, without the canvas's clip region.
#include <cstdint>

namespace gfx {

class Bitmap;

// Changes the brightness of a rectangle. A negative x or y counts as 0 (the size stays); the
// rectangle is cut at the right and bottom edges. Nothing for a percent below 0, equal to 100
// or above 200. The pixel format is kept.
void ShadeArea(Bitmap* bitmap, int percent, int x, int y, int w, int h);
void ShadeBitmap(Bitmap* bitmap, int percent);

// Copies the source to (tx, ty) of the target: pixels of `key` are left out, pixels of
// `shadow` shade the target pixel below by `percent`, the others are copied. Key and shadow
// are colours, -1 for none or -2 for the source's pixel (0, 0). Nothing when a colour is below
// -2 or above 0xFFFFFF or the percent lies outside 0..200. Both bitmaps become 24-bit.
void BlitKeyShade(Bitmap* source, Bitmap* target, int tx, int ty, int64_t key, int64_t shadow,
                  int percent);

}  // namespace gfx
