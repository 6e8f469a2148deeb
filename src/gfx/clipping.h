#pragma once
// How canvas drawing finds the pixels it may touch: the area, cut to the bitmap, then to the
// canvas's clip region, visited as runs of whole rows.
#include <algorithm>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/region.h"

namespace gfx {

// Calls visit(y, left, right) for each run of `area` (already inside the bitmap) that the
// canvas's clip region lets through, top row first.
template <typename Visit>
void ForEachClippedRun(const Canvas& canvas, const Rect& area, Visit&& visit) {
  if (area.empty()) return;
  if (!canvas.clip) {
    for (int y = area.top; y < area.bottom; ++y) visit(y, area.left, area.right);
    return;
  }
  const Region& clip = *canvas.clip;
  const int first = std::max(area.top, clip.top()), last = std::min(area.bottom, clip.bottom());
  for (int y = first; y < last; ++y)
    for (const Span& run : clip.row(y)) {
      const int left = std::max(run.left, area.left), right = std::min(run.right, area.right);
      if (left < right) visit(y, left, right);
    }
}

// After drawing into `area`: the pixels take what the bitmap's format holds, and the bitmap
// counts as changed.
inline void FinishDrawing(Bitmap& bitmap, const Rect& area) {
  if (area.empty()) return;
  bitmap.ConformArea(area);
  bitmap.MarkChanged(area);
}

}  // namespace gfx
