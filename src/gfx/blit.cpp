#include "gfx/blit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/clipping.h"
#include "gfx/row_kernels.h"

namespace gfx {

namespace {

// Whether a raster op's result depends on the source (its truth table differs between S set
// and S clear).
bool UsesSource(const BlitMode& mode) {
  const uint8_t index = static_cast<uint8_t>(mode.rop >> 16);
  return mode.keyed || ((index & 0xCC) >> 2) != (index & 0x33);
}

// How each run is drawn: a keyed copy, or the raster op with the target's brush colour as
// its pattern.
class RunDrawer {
 public:
  RunDrawer(const BlitMode& mode, uint32_t brush_colour)
      : mode_(mode), brush_colour_(brush_colour) {
    if (mode.keyed) key_ = MakeColourKey(mode.key, KeyColourMask);
  }

  void operator()(uint8_t* target, const uint8_t* source, size_t pixels) const {
    if (mode_.keyed)
      KeyedCopyRun(target, source, pixels, key_);
    else
      RasterOpRun(mode_.rop, target, source, pixels, brush_colour_);
  }

 private:
  BlitMode mode_;
  uint32_t brush_colour_;
  ColourKey key_;
};

Rect BoundsAt(int64_t x, int64_t y, int64_t w, int64_t h, const Rect& limit) {
  return w > 0 && h > 0 ? ClampedRect(x, y, w, h, limit) : Rect{};
}

// A copy of the part of `source` that a blit reads, when the blit writes the same bitmap.
std::optional<Bitmap> CopyOfOverlap(const Bitmap& source, const Rect& read, const Bitmap& target) {
  if (&source != &target) return std::nullopt;
  Bitmap copy(read.width(), read.height());
  for (int y = 0; y < read.height(); ++y)
    std::copy_n(source.row(read.top + y) + read.left * 3, read.width() * 3, copy.row(y));
  return copy;
}

}  // namespace

BlitMode ModeForDrawing(const Bitmap& bitmap, uint32_t rop) {
  BlitMode mode;
  mode.rop = rop;
  mode.keyed = bitmap.transparent;
  mode.key = bitmap.transparent_colour & 0xFFFFFF;
  return mode;
}

void Blit(const Bitmap& source, int64_t sx, int64_t sy, int64_t w, int64_t h, Canvas& target,
          int64_t tx, int64_t ty, const BlitMode& mode) {
  Bitmap& destination = *target.bitmap;
  Rect area = BoundsAt(tx, ty, w, h, destination.bounds());
  const bool reads_source = UsesSource(mode);
  if (reads_source) {
    const Rect& s = source.bounds();
    area = Intersection(area, BoundsAt(tx - sx, ty - sy, s.width(), s.height(), destination.bounds()));
  }
  if (area.empty()) return;
  // Source pixel of target (x, y): (x + dx, y + dy).
  int dx = static_cast<int>(sx - tx), dy = static_cast<int>(sy - ty);
  const Bitmap* from = &source;
  std::optional<Bitmap> overlap;
  if (reads_source) {
    overlap = CopyOfOverlap(source, Rect{area.left + dx, area.top + dy, area.right + dx, area.bottom + dy},
                            destination);
    if (overlap) {
      from = &*overlap;
      dx = -area.left;
      dy = -area.top;
    }
  }
  const RunDrawer draw(mode, target.brush.colour);
  ForEachClippedRun(target, area, [&](int y, int left, int right) {
    const uint8_t* source_run = reads_source ? from->row(y + dy) + (left + dx) * 3 : nullptr;
    draw(destination.row(y) + left * 3, source_run, static_cast<size_t>(right - left));
  });
  FinishDrawing(destination, area);
}

void StretchBlit(const Bitmap& source, Canvas& target, int64_t left, int64_t top, int64_t width,
                 int64_t height, const BlitMode& mode) {
  if (source.empty() || width <= 0 || height <= 0) return;
  Bitmap& destination = *target.bitmap;
  const Rect area = BoundsAt(left, top, width, height, destination.bounds());
  if (area.empty()) return;
  std::optional<Bitmap> overlap = CopyOfOverlap(source, source.bounds(), destination);
  const Bitmap& from = overlap ? *overlap : source;
  // Source column of every target column in the area.
  std::vector<int> columns(static_cast<size_t>(area.width()));
  for (int x = area.left; x < area.right; ++x)
    columns[static_cast<size_t>(x - area.left)] =
        static_cast<int>(((x - left) * 2 + 1) * from.width() / (width * 2));
  std::vector<uint8_t> gathered(columns.size() * 3 + 1);
  const RunDrawer draw(mode, target.brush.colour);
  ForEachClippedRun(target, area, [&](int y, int run_left, int run_right) {
    const uint8_t* source_row = from.row(static_cast<int>(((y - top) * 2 + 1) * from.height() / (height * 2)));
    uint8_t* out = gathered.data();
    for (int x = run_left; x < run_right; ++x, out += 3) {
      const uint8_t* p = source_row + columns[static_cast<size_t>(x - area.left)] * 3;
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
    }
    draw(destination.row(y) + run_left * 3, gathered.data(), static_cast<size_t>(run_right - run_left));
  });
  FinishDrawing(destination, area);
}

}  // namespace gfx
