#include "maps/chip_blit.h"

#include <algorithm>
#include <cstring>

#include "maps/character_sheets.h"
#include "maps/chip_row_kernels.h"
#include "maps/map_state.h"

namespace maps {

namespace {
// Narrows [start, start + length) of the target so that its source lies in [0, limit).
void ClipToSource(int source_start, int limit, int& target_start, int& target_end, int target_origin) {
  const int source_first = source_start + (target_start - target_origin);
  if (source_first < 0) target_start -= source_first;
  const int source_end = source_start + (target_end - target_origin);
  if (source_end > limit) target_end -= source_end - limit;
}

void ClipToSourceBitmap(const gfx::Bitmap& bitmap, int sx, int sy, int tx, int ty, gfx::Rect& area) {
  ClipToSource(sx, bitmap.width(), area.left, area.right, tx);
  ClipToSource(sy, bitmap.height(), area.top, area.bottom, ty);
}

// The target area a draw of `source` at (tx, ty) touches.
gfx::Rect ClippedArea(const ChipSource& s, bool masked, int w, int h, const gfx::Bitmap& target, int tx, int ty,
                      const gfx::Rect& clip) {
  gfx::Rect area = gfx::Intersection(gfx::Intersection(gfx::Rect{tx, ty, tx + w, ty + h}, clip), target.bounds());
  ClipToSourceBitmap(*s.picture, s.x, s.y, tx, ty, area);
  if (masked) ClipToSourceBitmap(*s.mask, s.mask_x, s.mask_y, tx, ty, area);
  return area;
}

// The rows of a whole cell or character frame are the common case.
constexpr size_t kWholeRowBytes = kCellSize * 3;
static_assert(kFrameWidth == kCellSize);

constexpr auto kCopy = [](auto, auto p, auto) { return p; };
// (under AND mask) OR (picture AND NOT mask), as picture XOR ((under XOR picture) AND mask).
constexpr auto kMaskedOver = [](auto u, auto p, auto m) { return ((u ^ p) & m) ^ p; };
constexpr auto kSpriteOver = [](auto u, auto p, auto m) { return (u & m) | p; };
}  // namespace

ChipRows::ChipRows(const ChipSource& s, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
                   ChipOp op) {
  const bool masked = op != ChipOp::Copy;
  if (!s.picture || (masked && !s.mask) || op == ChipOp::MaskedOver) return;
  area_ = ClippedArea(s, masked, w, h, target, tx, ty, clip);
  if (area_.empty()) return;
  op_ = op;
  target_ = &target;
  picture_ = RowsAt(*s.picture, s.x, s.y, tx, ty);
  under_ = mask_ = picture_;
  if (masked) {
    under_ = RowsAt(target, tx, ty, tx, ty);
    mask_ = RowsAt(*s.mask, s.mask_x, s.mask_y, tx, ty);
  }
}

ChipRows::ChipRows(const ChipSource& under, const ChipSource& chip, int w, int h, gfx::Bitmap& target, int tx, int ty,
                   const gfx::Rect& clip)
    : ChipRows(chip, w, h, target, tx, ty, clip, ChipOp::Masked) {
  if (!ready() || !under.picture || area_ != ClippedArea(under, false, w, h, target, tx, ty, clip)) {
    target_ = nullptr;
    return;
  }
  op_ = ChipOp::MaskedOver;
  under_ = RowsAt(*under.picture, under.x, under.y, tx, ty);
}

ChipRows::Rows ChipRows::RowsAt(const gfx::Bitmap& bitmap, int x, int y, int tx, int ty) const {
  return {bitmap.row(y + area_.top - ty) + (x + area_.left - tx) * 3, bitmap.stride()};
}

void ChipRows::Draw() const {
  if (!ready()) return;
  uint8_t* t = target_->row(area_.top) + area_.left * 3;
  const size_t bytes = static_cast<size_t>(area_.width()) * 3;
  auto draw = [&](auto combine) {
    chip_kernels::CombineRows<kWholeRowBytes>(t, target_->stride(), {under_.first, under_.stride},
                                              {picture_.first, picture_.stride}, {mask_.first, mask_.stride},
                                              area_.height(), bytes, combine);
  };
  switch (op_) {
    case ChipOp::Copy: draw(kCopy); break;
    case ChipOp::Masked:
    case ChipOp::MaskedOver: draw(kMaskedOver); break;
    case ChipOp::Sprite: draw(kSpriteOver); break;
  }
}

void DrawChip(const ChipSource& s, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
              ChipOp op) {
  ChipRows(s, w, h, target, tx, ty, clip, op).Draw();
}

}  // namespace maps
