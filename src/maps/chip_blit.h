#pragma once
// The copies the map drawing makes, fused into one pass each and clipped to a rectangle of the
// target and to both sources. Pixels whose source lies outside its bitmap are left alone.
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/geometry.h"

namespace maps {

enum class ChipOp {
  Copy,        // target = picture
  Masked,      // target = (target AND mask) OR (picture AND NOT mask): mask, SRCAND, SRCERASE, SRCPAINT
  Sprite,      // target = (target AND mask) OR picture: the mask with SRCAND, the picture with SRCPAINT
  MaskedOver,  // target = (under AND mask) OR (picture AND NOT mask): a Copy of `under`, then Masked
};

struct ChipSource {
  const gfx::Bitmap* picture = nullptr;
  int x = 0, y = 0;
  const gfx::Bitmap* mask = nullptr;  // for Masked, Sprite and MaskedOver
  int mask_x = 0, mask_y = 0;
};

// One draw, clipped to the target, the clip rectangle and its sources.
class ChipRows {
 public:
  ChipRows() = default;  // draws nothing
  ChipRows(const ChipSource& source, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
           ChipOp op);
  // MaskedOver: what a Copy of `under` followed by a Masked draw of `chip` leaves. Empty
  // (`ready()` false) when the two would touch different pixels.
  ChipRows(const ChipSource& under, const ChipSource& chip, int w, int h, gfx::Bitmap& target, int tx, int ty,
           const gfx::Rect& clip);

  bool ready() const { return target_ != nullptr; }
  const gfx::Rect& area() const { return area_; }
  void Draw() const;

 private:
  struct Rows {
    const uint8_t* first = nullptr;  // at the area's top-left
    size_t stride = 0;
  };
  // The rows of a source whose pixel (x + dx, y + dy) lies under (x, y) of the target, from the
  // area's top-left.
  static Rows RowsAt(const gfx::Bitmap& bitmap, int dx, int dy, const gfx::Rect& area);
  void Set(ChipOp op, gfx::Bitmap& target, const gfx::Rect& area, const Rows& under, const Rows& picture,
           const Rows& mask);

  ChipOp op_ = ChipOp::Copy;
  gfx::Bitmap* target_ = nullptr;
  gfx::Rect area_;
  Rows under_, picture_, mask_;
};

void DrawChip(const ChipSource& source, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
              ChipOp op);

}  // namespace maps
