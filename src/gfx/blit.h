#pragma once
// The one copy loop behind every rectangle copy and every bitmap drawn onto a canvas: a raster
// operation or a transparent colour, clipped to both bitmaps and the target's clip region.
#include <cstdint>

#include "gfx/canvas.h"
#include "gfx/geometry.h"

namespace gfx {

class Bitmap;

struct BlitMode {
  uint32_t rop = SRCCOPY;
  bool keyed = false;  // source pixels of `key` are left out (the raster op is not used)
  uint32_t key = 0;
};

// How a bitmap is drawn with a raster op: a bitmap marked transparent leaves out its
// transparent colour.
BlitMode ModeForDrawing(const Bitmap& bitmap, uint32_t rop);

// Copies the w x h area at (sx, sy) of `source` to (tx, ty) of the target canvas. Pixels
// whose source or target lies outside its bitmap are left alone; a source that overlaps the
// target is read as it was before the copy.
void Blit(const Bitmap& source, int64_t sx, int64_t sy, int64_t w, int64_t h, Canvas& target,
          int64_t tx, int64_t ty, const BlitMode& mode);

// Draws the whole source stretched into `dest` by nearest-neighbour sampling: target pixel
// (x, y) takes source pixel (floor((x - left + 1/2) * sw / dw), floor((y - top + 1/2) * sh / dh)).
void StretchBlit(const Bitmap& source, Canvas& target, int64_t left, int64_t top, int64_t width,
                 int64_t height, const BlitMode& mode);

// One pass of what copying `background` to (0, 0) and then stretch-drawing `source` into
// (left, top, width x height) over it would leave on the target: no intermediate picture.
void StretchOver(const Bitmap& background, const Bitmap& source, Canvas& target, int64_t left, int64_t top,
                 int64_t width, int64_t height);

}  // namespace gfx
