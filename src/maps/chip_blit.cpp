#include "maps/chip_blit.h"

#include <algorithm>
#include <cstring>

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

// The masked forms work on 16 bytes at a time (the compiler's vector registers), then on eight,
// then byte by byte.
using Block = uint64_t __attribute__((vector_size(16)));

template <typename Word, typename Combine>
size_t CombineWords(uint8_t* t, const uint8_t* p, const uint8_t* m, size_t i, size_t bytes, Combine combine) {
  for (; i + sizeof(Word) <= bytes; i += sizeof(Word)) {
    Word tw, pw, mw;
    std::memcpy(&tw, t + i, sizeof tw);
    std::memcpy(&pw, p + i, sizeof pw);
    std::memcpy(&mw, m + i, sizeof mw);
    tw = combine(tw, pw, mw);
    std::memcpy(t + i, &tw, sizeof tw);
  }
  return i;
}

template <typename Combine>
void CombineRow(uint8_t* t, const uint8_t* p, const uint8_t* m, size_t bytes, Combine combine) {
  size_t i = CombineWords<Block>(t, p, m, 0, bytes, combine);
  i = CombineWords<uint64_t>(t, p, m, i, bytes, combine);
  for (; i < bytes; ++i) t[i] = static_cast<uint8_t>(combine(t[i], p[i], m[i]));
}

void RowOp(uint8_t* t, const uint8_t* p, const uint8_t* m, size_t bytes, ChipOp op) {
  switch (op) {
    case ChipOp::Copy: std::memcpy(t, p, bytes); break;
    case ChipOp::Masked:
      CombineRow(t, p, m, bytes, [](auto tw, auto pw, auto mw) { return (tw & mw) | (pw & ~mw); });
      break;
    case ChipOp::Sprite:
      CombineRow(t, p, m, bytes, [](auto tw, auto pw, auto mw) { return (tw & mw) | pw; });
      break;
  }
}
}  // namespace

void DrawChip(const ChipSource& s, int w, int h, gfx::Bitmap& target, int tx, int ty, const gfx::Rect& clip,
              ChipOp op) {
  if (!s.picture || (op != ChipOp::Copy && !s.mask)) return;
  gfx::Rect area = gfx::Intersection(gfx::Intersection(gfx::Rect{tx, ty, tx + w, ty + h}, clip), target.bounds());
  ClipToSourceBitmap(*s.picture, s.x, s.y, tx, ty, area);
  if (op != ChipOp::Copy) ClipToSourceBitmap(*s.mask, s.mask_x, s.mask_y, tx, ty, area);
  if (area.empty()) return;
  const size_t bytes = static_cast<size_t>(area.width()) * 3;
  for (int y = area.top; y < area.bottom; ++y) {
    uint8_t* t = target.row(y) + area.left * 3;
    const uint8_t* p = s.picture->row(s.y + y - ty) + (s.x + area.left - tx) * 3;
    const uint8_t* m = op == ChipOp::Copy ? nullptr : s.mask->row(s.mask_y + y - ty) + (s.mask_x + area.left - tx) * 3;
    RowOp(t, p, m, bytes, op);
  }
}

}  // namespace maps
