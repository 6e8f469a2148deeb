#pragma once
// Which visible cells of the map view look as their front chip leaves them, so that drawing
// that chip again over a character can be skipped where no character was drawn.
#include "maps/map_state.h"

namespace maps {

inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Which visible cells look as their front chip leaves them. Drawing that chip again over such a
// cell changes nothing (copies and masked draws give the same pixels a second time, and the
// base pass drew the same chip, or the picture that the chip's mask combines), so it is
// skipped; a sprite drawn over a cell makes it need its chip again.
class FrontChipState {
 public:
  FrontChipState(int first_col, int first_row) : first_col_(first_col), first_row_(first_row) {}

  void SetShown(int cx, int cy, bool shown) {
    if (bool* cell = At(cx, cy)) *cell = shown;
  }
  bool Shown(int cx, int cy) const {
    const bool* cell = const_cast<FrontChipState*>(this)->At(cx, cy);
    return cell && *cell;
  }
  // A sprite covered the map pixels (x, y, w x h).
  void Overdraw(int x, int y, int w, int h) {
    for (int cy = FloorDiv(y, kCellSize); cy <= FloorDiv(y + h - 1, kCellSize); ++cy)
      for (int cx = FloorDiv(x, kCellSize); cx <= FloorDiv(x + w - 1, kCellSize); ++cx) SetShown(cx, cy, false);
  }

 private:
  static constexpr int kCols = kViewWidth / kCellSize + 1, kRows = kViewHeight / kCellSize + 1;
  bool* At(int cx, int cy) {
    const int col = cx - first_col_, row = cy - first_row_;
    return col >= 0 && row >= 0 && col < kCols && row < kRows ? &shown_[row][col] : nullptr;
  }
  int first_col_, first_row_;
  bool shown_[kRows][kCols] = {};
};

}  // namespace maps
