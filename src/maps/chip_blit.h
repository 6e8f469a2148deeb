#pragma once
// The copies the map drawing makes, fused into one pass each and clipped to a rectangle of the
// target and to both sources. Pixels whose source lies outside its bitmap are left alone.
#include "gfx/bitmap.h"
#include "gfx/geometry.h"

namespace maps {

enum class ChipOp {
  Copy,    // target = picture
  Masked,  // target = (target AND mask) OR (picture AND NOT mask): mask, SRCAND, SRCERASE, SRCPAINT
  Sprite,  // target = (target AND mask) OR picture: the mask with SRCAND, the picture with SRCPAINT
};

struct ChipSource {
  const gfx::Bitmap* picture = nullptr;
  int x = 0, y = 0;
  const gfx::Bitmap* mask = nullptr;  // for Masked and Sprite
  int mask_x = 0, mask_y = 0;
};

void DrawChip(const ChipSource& source, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
              ChipOp op);

}  // namespace maps
