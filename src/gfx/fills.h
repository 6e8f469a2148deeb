#pragma once
// Pixel reads, solid and checker fills and rectangle outlines. Every operation does nothing on
// a missing canvas or bitmap, draws only inside the bitmap and the canvas's clip region, and
// leaves the canvas's brush and pen as it found them.
#include <cstdint>

#include "gfx/geometry.h"

namespace gfx {

class Bitmap;
struct Canvas;

// The colour 0x00BBGGRR at a point; 0 when the canvas or bitmap is missing, and -1 for a
// point outside the bitmap.
int32_t PixelAt(const Canvas* canvas, int x, int y);
int32_t BitmapPixelAt(const Bitmap* bitmap, int x, int y);

// Fills a rectangle with the canvas's current brush (nothing with a clear brush).
void FillRect(Canvas* canvas, const Rect& rect);

void FillArea(Canvas* canvas, uint32_t colour, int x, int y, int w, int h);
// Pixels with X + Y odd in canvas coordinates get colour_b, the others colour_a.
void CheckerArea(Canvas* canvas, uint32_t colour_a, uint32_t colour_b, int x, int y, int w, int h);
void FillBitmap(Bitmap* bitmap, uint32_t colour);
void CheckerBitmap(Bitmap* bitmap, uint32_t colour_a, uint32_t colour_b);

// The outline of the rectangle with corners (x + p, y + p) and (x + w - p, y + h - p), drawn
// with a pen of width p centred on it, in the given pen mix mode.
void OutlineArea(Canvas* canvas, uint32_t colour, int x, int y, int w, int h, int pen_width,
                 uint32_t pen_mode);

}  // namespace gfx
