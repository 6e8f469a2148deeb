#include "maps/chip_blit.h"

#include "maps/character_sheets.h"
#include "maps/chip_row_kernels.h"
#include "maps/map_state.h"

namespace maps {

namespace {
// The set-up below stays in registers (it is inlined whole): a rectangle stored field by field
// and read back as one wider word would make the read wait until every earlier store, pixels
// included, has reached the cache.

// Narrows [start, end) of the target so that its source, starting at `source_start` under
// `target_origin`, lies in [0, limit).
[[gnu::always_inline]] inline void ClipToSource(int source_start, int limit, int target_origin, int& start, int& end) {
  const int source_first = source_start + (start - target_origin);
  if (source_first < 0) start -= source_first;
  const int source_end = source_start + (end - target_origin);
  if (source_end > limit) end -= source_end - limit;
}

[[gnu::always_inline]] inline void ClipToSourceBitmap(const gfx::Bitmap& bitmap, int sx, int sy, int tx, int ty,
                                                      gfx::Rect& area) {
  ClipToSource(sx, bitmap.width(), tx, area.left, area.right);
  ClipToSource(sy, bitmap.height(), ty, area.top, area.bottom);
}

// The target area a draw of `source` at (tx, ty) touches.
[[gnu::always_inline]] inline gfx::Rect ClippedArea(const ChipSource& s, bool masked, int w, int h,
                                                    const gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip) {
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
  const gfx::Rect area = ClippedArea(s, masked, w, h, target, tx, ty, clip);
  if (area.empty()) return;
  const Rows picture = RowsAt(*s.picture, s.x - tx, s.y - ty, area);
  if (masked)
    Set(op, target, area, RowsAt(target, 0, 0, area), picture, RowsAt(*s.mask, s.mask_x - tx, s.mask_y - ty, area));
  else
    Set(op, target, area, picture, picture, picture);
}

ChipRows::ChipRows(const ChipSource& under, const ChipSource& chip, int w, int h, gfx::Bitmap& target, int tx, int ty,
                   const gfx::Rect& clip) {
  if (!chip.picture || !chip.mask || !under.picture) return;
  const gfx::Rect area = ClippedArea(chip, true, w, h, target, tx, ty, clip);
  if (area.empty() || area != ClippedArea(under, false, w, h, target, tx, ty, clip)) return;
  Set(ChipOp::MaskedOver, target, area, RowsAt(*under.picture, under.x - tx, under.y - ty, area),
      RowsAt(*chip.picture, chip.x - tx, chip.y - ty, area), RowsAt(*chip.mask, chip.mask_x - tx, chip.mask_y - ty, area));
}

ChipRows::Rows ChipRows::RowsAt(const gfx::Bitmap& bitmap, int dx, int dy, const gfx::Rect& area) {
  return {bitmap.row(area.top + dy) + (area.left + dx) * 3, bitmap.stride()};
}

void ChipRows::Set(ChipOp op, gfx::Bitmap& target, const gfx::Rect& area, const Rows& under, const Rows& picture,
                   const Rows& mask) {
  op_ = op;
  target_ = &target;
  area_ = area;
  under_ = under;
  picture_ = picture;
  mask_ = mask;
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
