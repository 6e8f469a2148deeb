#pragma once
// The drawing surface of every picture: a 24-bit bitmap at twice the picture's size. Shapes are
// painted on it with hard edges; finishing averages each 2x2 block, which smooths the edges.
// Drawing code works in picture coordinates; only this layer knows the scale.
#include <cstdint>

#include "gfx/bitmap.h"

namespace demo {

constexpr int kScale = 2;

struct Sheet {
  gfx::Bitmap bitmap;  // kScale times the picture's size
  int width = 0, height = 0;
};

// A sheet for a width x height picture, every pixel `colour`.
Sheet NewSheet(int width, int height, uint32_t colour);

// The picture: each pixel the average of its block.
gfx::Bitmap Finish(const Sheet& sheet);

// The picture of a sheet painted on kKeyColour (and kShadowColour for shadows): a block that is
// mostly painted becomes the average of its painted pixels, any other block the key or shadow
// colour, whichever covers more of it. Key and shadow pixels thus stay exact, with no fringe
// of mixed colours around the painted parts.
gfx::Bitmap FinishKeyed(const Sheet& sheet);

// The w x h area at (x, y) of `picture` as a picture of its own.
gfx::Bitmap Cut(gfx::Bitmap& picture, int x, int y, int w, int h);

}  // namespace demo
