#include "gfx/blit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/clipping.h"
#include "gfx/row_kernels.h"
#include "gfx/state.h"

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
    if (mode.keyed) key_ = MakeColourKey(mode.key, state.KeyColourMask);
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

namespace {
// out[i] = the pixel at byte offset offsets[i] of `row`. Four-byte moves are cheaper than
// three-byte ones: each writes one byte of the next pixel, which the next move puts right, and
// reads one byte past its pixel, which exists unless the row is the bitmap's last.
void SampleRow(uint8_t* out, const uint8_t* row, const int* offsets, size_t count, bool last_row) {
  size_t i = 0;
  if (!last_row)
    for (; i + 1 < count; ++i, out += 3) std::memcpy(out, row + offsets[i], 4);
  for (; i < count; ++i, out += 3) std::memcpy(out, row + offsets[i], 3);
}
}  // namespace

void StretchOver(const Bitmap& background, const Bitmap& source, Canvas& target, int64_t left, int64_t top,
                 int64_t width, int64_t height) {
  Bitmap& destination = *target.bitmap;
  const Rect area = Intersection(background.bounds(), destination.bounds());
  if (area.empty()) return;
  const bool stretched = !source.empty() && width > 0 && height > 0;
  const Rect inner = stretched ? Intersection(area, BoundsAt(left, top, width, height, area)) : Rect{};
  std::optional<Bitmap> overlap = CopyOfOverlap(source, source.bounds(), destination);
  const Bitmap& from = overlap ? *overlap : source;
  // Byte offset in its source row of every column of the stretched part.
  std::vector<int> offsets(static_cast<size_t>(std::max(inner.width(), 0)));
  for (int x = inner.left; x < inner.right; ++x)
    offsets[static_cast<size_t>(x - inner.left)] =
        3 * static_cast<int>(((x - left) * 2 + 1) * from.width() / (width * 2));
  const BlitMode mode = ModeForDrawing(from, SRCCOPY);
  std::vector<uint8_t> gathered(mode.keyed ? offsets.size() * 3 + 1 : 0);
  const RunDrawer draw(mode, target.brush.colour);
  ForEachClippedRun(target, area, [&](int y, int run_left, int run_right) {
    uint8_t* out_row = destination.row(y);
    const uint8_t* background_row = background.row(y);
    auto copy_background = [&](int l, int r) {
      if (l < r) std::memcpy(out_row + l * 3, background_row + l * 3, static_cast<size_t>(r - l) * 3);
    };
    const bool in_rows = y >= inner.top && y < inner.bottom;
    const int l = in_rows ? std::max(run_left, inner.left) : run_right;
    const int r = in_rows ? std::min(run_right, inner.right) : run_right;
    if (l >= r) {
      copy_background(run_left, run_right);
      return;
    }
    copy_background(run_left, l);
    copy_background(r, run_right);
    const int source_y = static_cast<int>(((y - top) * 2 + 1) * from.height() / (height * 2));
    const int* columns = offsets.data() + (l - inner.left);
    const bool last_row = source_y == from.height() - 1;
    const auto count = static_cast<size_t>(r - l);
    if (!mode.keyed) {
      SampleRow(out_row + l * 3, from.row(source_y), columns, count, last_row);
      return;
    }
    copy_background(l, r);
    SampleRow(gathered.data(), from.row(source_y), columns, count, last_row);
    draw(out_row + l * 3, gathered.data(), count);
  });
  FinishDrawing(destination, area);
}

}  // namespace gfx
