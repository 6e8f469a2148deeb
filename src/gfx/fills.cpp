/*
 * Rectangle fills, checker fills, pixel reads and pen-mode outlines on a canvas's bitmap, whose
 * pixel rows hold three bytes per pixel in blue, green, red order. Each drawing helper first
 * intersects its rectangle with the bitmap bounds, then writes only the runs that
 * ForEachClippedRun hands out for that area, and finally passes the same area to FinishDrawing.
 * The public entry points check the canvas and size and mask colours to their low 24 bits.
 * Outlines are cut into bands that do not overlap, each drawn through PenRect.
 */
#include "gfx/fills.h"

#include <memory>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/clipping.h"
#include "gfx/row_kernels.h"

namespace gfx {

namespace {

uint32_t Rgb(uint32_t colour) { return colour & 0xFFFFFF; }

// C++ % keeps the dividend's sign, so a negative remainder is moved up into 0 .. divisor - 1:
// Modulo(-3, 8) = 5, and tiling stays continuous left of and above the origin. The divisor must be
// positive.
int Modulo(int value, int divisor) {
  int m = value % divisor;
  return m < 0 ? m + divisor : m;
}

// ForEachClippedRun yields half-open runs [left, right) on row y, so right - left is the pixel
// count.
void FillSolid(Canvas& canvas, const Rect& area, uint32_t colour) {
  Bitmap& bitmap = *canvas.bitmap;
  const Rect inside = Intersection(area, bitmap.bounds());
  ForEachClippedRun(canvas, inside, [&](int y, int left, int right) {
    FillRun(bitmap.row(y) + left * 3, static_cast<size_t>(right - left), colour);
  });
  FinishDrawing(bitmap, inside);
}

// The pattern tiles the canvas from its origin, as a pattern brush does.
void FillPattern(Canvas& canvas, const Rect& area, const Bitmap& pattern) {
  Bitmap& bitmap = *canvas.bitmap;
  const Rect inside = Intersection(area, bitmap.bounds());
  ForEachClippedRun(canvas, inside, [&](int y, int left, int right) {
    // The pattern row is picked by canvas y, not by y within the area, so neighbouring fills line
    // up.
    const uint8_t* pattern_row = pattern.row(Modulo(y, pattern.height()));
    uint8_t* target = bitmap.row(y) + left * 3;
    for (int x = left; x < right; ++x, target += 3) {
      const uint8_t* p = pattern_row + Modulo(x, pattern.width()) * 3;
      target[0] = p[0];
      target[1] = p[1];
      target[2] = p[2];
    }
  });
  FinishDrawing(bitmap, inside);
}

// A rectangle drawn in a pen mix mode.
void PenRect(Canvas& canvas, const Rect& area, uint32_t colour, uint32_t mode) {
  // The copy mode is a plain fill. kPenNot XORs with white, inverting every byte whatever the
  // colour; every other mode XORs with the colour's bytes.
  if (mode == kPenCopy) return FillSolid(canvas, area, colour);
  Bitmap& bitmap = *canvas.bitmap;
  const Rect inside = Intersection(area, bitmap.bounds());
  const ColourBytes pen = mode == kPenNot ? ColourBytes{0xFF, 0xFF, 0xFF} : BytesOf(colour);
  ForEachClippedRun(canvas, inside, [&](int y, int left, int right) {
    uint8_t* target = bitmap.row(y) + left * 3;
    for (int x = left; x < right; ++x, target += 3) {
      target[0] ^= pen.b;
      target[1] ^= pen.g;
      target[2] ^= pen.r;
    }
  });
  FinishDrawing(bitmap, inside);
}

bool Usable(const Canvas* canvas) { return canvas && canvas->bitmap; }

}  // namespace

// A point inside the bitmap answers its pixel value, which may itself be 0.
int32_t BitmapPixelAt(const Bitmap* bitmap, int x, int y) {
  if (!bitmap) return 0;
  if (x < 0 || y < 0 || x >= bitmap->width() || y >= bitmap->height()) return -1;
  return static_cast<int32_t>(bitmap->pixel(x, y));
}

int32_t PixelAt(const Canvas* canvas, int x, int y) {
  return canvas ? BitmapPixelAt(canvas->bitmap, x, y) : 0;
}

void FillRect(Canvas* canvas, const Rect& rect) {
  if (!Usable(canvas)) return;
  const Brush& brush = canvas->brush;
  // Any other brush style, or a pattern brush with no or an empty pattern, draws nothing.
  if (brush.style == BrushStyle::Solid) FillSolid(*canvas, rect, Rgb(brush.colour));
  if (brush.style == BrushStyle::Pattern && brush.pattern && !brush.pattern->empty())
    FillPattern(*canvas, rect, *brush.pattern);
}

void FillArea(Canvas* canvas, uint32_t colour, int x, int y, int w, int h) {
  // Zero or negative sizes are rejected before any rectangle is built.
  if (!Usable(canvas) || w <= 0 || h <= 0) return;
  FillSolid(*canvas, ClampedRect(x, y, w, h, canvas->bitmap->bounds()), Rgb(colour));
}

void CheckerArea(Canvas* canvas, uint32_t colour_a, uint32_t colour_b, int x, int y, int w, int h) {
  if (!Usable(canvas) || w <= 0 || h <= 0) return;
  Bitmap pattern(8, 8);
  for (int py = 0; py < 8; ++py)
    for (int px = 0; px < 8; ++px) pattern.set_pixel(px, py, Rgb((px ^ py) & 1 ? colour_b : colour_a));
  FillPattern(*canvas, ClampedRect(x, y, w, h, canvas->bitmap->bounds()), pattern);
}

void FillBitmap(Bitmap* bitmap, uint32_t colour) {
  // The fill goes through the bitmap's own canvas, so that canvas's clip region applies.
  if (bitmap) FillArea(&bitmap->canvas(), colour, 0, 0, bitmap->width(), bitmap->height());
}

void CheckerBitmap(Bitmap* bitmap, uint32_t colour_a, uint32_t colour_b) {
  if (bitmap)
    CheckerArea(&bitmap->canvas(), colour_a, colour_b, 0, 0, bitmap->width(), bitmap->height());
}

void OutlineArea(Canvas* canvas, uint32_t colour, int x, int y, int w, int h, int pen_width,
                 uint32_t pen_mode) {
  if (!Usable(canvas) || pen_width < 1) return;
  // before + after + 1 = p, with the extra pixel of an even width on the outer side: p = 3 gives 1
  // and 1, and p = 4 gives 2 and 1.
  const int64_t p = pen_width, before = p / 2, after = p - 1 - p / 2;
  // The path's first and last pixel columns and rows; the pen band spreads around them.
  const int64_t left = int64_t{x} + p, top = int64_t{y} + p;
  // 64-bit sums keep x + w and the band edges from overflowing int.
  const int64_t right = int64_t{x} + w - p - 1, bottom = int64_t{y} + h - p - 1;
  // A path that collapses draws nothing. For x = y = 0 and w = h = 10 with p = 2, left = top = 2
  // and right = bottom = 7.
  if (right < left || bottom < top) return;
  const Rect bounds = canvas->bitmap->bounds();
  const int64_t outer_left = left - before, outer_right = right + before + 1;
  const int64_t outer_top = top - before, outer_bottom = bottom + before + 1;
  // Continuing that case, before = 1 and after = 0: the outer edges are 1 and 9, inner_top = 3 and
  // inner_bottom = 7. The top band is rows 1..2, the sides are rows 3..6 in columns 1..2 and 7..8,
  // and the bottom band is rows 7..8.
  const int64_t inner_top = top + after + 1, inner_bottom = bottom - after;
  const uint32_t pen = Rgb(colour);
  auto band = [&](int64_t l, int64_t t, int64_t r, int64_t b) {
    // Empty bands are skipped before any clamping.
    if (r > l && b > t) PenRect(*canvas, ClampedRect(l, t, r - l, b - t, bounds), pen, pen_mode);
  };
  // Top and bottom bands span the full width; the sides fill in between, so that no pixel is
  // drawn twice (which matters for the inverting modes).
  band(outer_left, outer_top, outer_right, std::min(inner_top, outer_bottom));
  // When the inner rows vanish, the top and bottom bands meet and no side bands are needed.
  if (inner_bottom > inner_top) {
    band(outer_left, inner_top, std::min(left + after + 1, outer_right), inner_bottom);
    band(std::max(right - after, left + after + 1), inner_top, outer_right, inner_bottom);
  }
  // Starting at the later of inner_bottom and inner_top keeps this band from repeating rows of the
  // top band.
  band(outer_left, std::max(inner_bottom, inner_top), outer_right, outer_bottom);
}

}  // namespace gfx

