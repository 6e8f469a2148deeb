#pragma once
// Which parts of the visible cells of the map view may not look as their front chip leaves them,
// so that drawing that chip again over a character touches only the pixels a sprite changed.
#include "gfx/geometry.h"
#include "maps/map_state.h"

namespace maps {

inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Per visible cell, the part (in map pixels) that may differ from what its front chip leaves.
// Drawing that chip again over the rest of the cell changes nothing (copies and masked draws give
// the same pixels a second time, and the base pass drew the same chip, or the picture that the
// chip's mask combines), so only the stale part is drawn; a sprite drawn over a cell adds the
// pixels it covered. Cells outside the view count as wholly stale.
class FrontChipState {
 public:
  FrontChipState(int first_col, int first_row) : first_col_(first_col), first_row_(first_row) {}

  void SetShown(int cx, int cy, bool shown) {
    if (gfx::Rect* cell = At(cx, cy)) *cell = shown ? gfx::Rect{} : CellRect(cx, cy);
  }
  gfx::Rect Stale(int cx, int cy) const {
    const gfx::Rect* cell = const_cast<FrontChipState*>(this)->At(cx, cy);
    return cell ? *cell : CellRect(cx, cy);
  }
  // A sprite covered the map pixels (x, y, w x h).
  void Overdraw(int x, int y, int w, int h) {
    const gfx::Rect sprite{x, y, x + w, y + h};
    for (int cy = FloorDiv(y, kCellSize); cy <= FloorDiv(y + h - 1, kCellSize); ++cy)
      for (int cx = FloorDiv(x, kCellSize); cx <= FloorDiv(x + w - 1, kCellSize); ++cx)
        if (gfx::Rect* cell = At(cx, cy)) *cell = gfx::BoundingBox(*cell, gfx::Intersection(sprite, CellRect(cx, cy)));
  }

 private:
  static constexpr int kCols = kViewWidth / kCellSize + 1, kRows = kViewHeight / kCellSize + 1;
  static gfx::Rect CellRect(int cx, int cy) {
    return {cx * kCellSize, cy * kCellSize, (cx + 1) * kCellSize, (cy + 1) * kCellSize};
  }
  gfx::Rect* At(int cx, int cy) {
    const int col = cx - first_col_, row = cy - first_row_;
    return col >= 0 && row >= 0 && col < kCols && row < kRows ? &stale_[row][col] : nullptr;
  }
  int first_col_, first_row_;
  gfx::Rect stale_[kRows][kCols] = {};
};

}  // namespace maps
