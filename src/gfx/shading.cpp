/*
 * Changes pixel brightness and does keyed copies with a shadow colour, working straight on the
 * 3-byte pixel rows. ShadeArea clamps the rectangle to the bitmap, then passes each row's byte run
 * to ShadeRun with the factors from ShadeFactorsOf, and ends with ConformArea and MarkChanged.
 * ShadeBitmap calls ShadeArea over the whole bitmap. BlitKeyShade first makes both bitmaps 24-bit
 * and replaces the top-left marker with the source's pixel (0, 0). It then clamps the target
 * rectangle and hands each row pair to KeyShadeRun.
 */
#include "gfx/shading.h"

#include <algorithm>
#include <optional>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/fills.h"
#include "gfx/row_kernels.h"

namespace gfx {

namespace {

// The range admits the two negative markers and any 24-bit colour; anything else makes
// BlitKeyShade do nothing.
bool ValidColour(int64_t colour) { return colour >= -2 && colour <= 0xFFFFFF; }

int64_t ResolveColour(int64_t colour, const Bitmap& source) {
  return colour == kTopLeftColour ? BitmapPixelAt(&source, 0, 0) : colour;
}

}  // namespace

void ShadeArea(Bitmap* bitmap, int percent, int x, int y, int w, int h) {
  if (!bitmap || percent < 0 || percent == 100 || percent > 200) return;
  // A negative origin is moved to 0 without shrinking the size: x = -5 and w = 20 on a 100-wide
  // bitmap shades columns 0 to 19.
  int64_t left = std::max(x, 0), top = std::max(y, 0);
  int64_t width = std::min<int64_t>(w, bitmap->width() - left);
  int64_t height = std::min<int64_t>(h, bitmap->height() - top);
  // A size of 0 or less, or an origin at or past the right or bottom edge, leaves nothing to
  // shade.
  if (width <= 0 || height <= 0) return;
  const ShadeFactors factors = ShadeFactorsOf(percent);
  const Rect area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                  static_cast<int>(top + height)};
  // Pixels are 3 bytes, so a row starts at left * 3 and its run is width * 3 bytes.
  for (int row = area.top; row < area.bottom; ++row)
    ShadeRun(bitmap->row(row) + area.left * 3, static_cast<size_t>(width) * 3, factors);
  bitmap->ConformArea(area);
  bitmap->MarkChanged();
}

void ShadeBitmap(Bitmap* bitmap, int percent) {
  if (bitmap) ShadeArea(bitmap, percent, 0, 0, bitmap->width(), bitmap->height());
}

void BlitKeyShade(Bitmap* source, Bitmap* target, int tx, int ty, int64_t key, int64_t shadow,
                  int percent) {
  if (!source || !target || !ValidColour(key) || !ValidColour(shadow)) return;
  if (percent < 0 || percent > 200) return;
  source->SetFormat(PixelFormat::Rgb24);
  target->SetFormat(PixelFormat::Rgb24);
  key = ResolveColour(key, *source);
  shadow = ResolveColour(shadow, *source);
  const Rect area = ClampedRect(tx, ty, source->width(), source->height(), target->bounds());
  if (area.empty()) return;
  std::optional<Bitmap> own_copy;
  const Bitmap* from = source;
  // When source and target are one bitmap, rows are read from a copy, so rows already written are
  // never read back as source.
  if (source == target) from = &own_copy.emplace(*source);
  const ShadeFactors factors = ShadeFactorsOf(percent);
  const ColourKey key_colour = MakeColourKey(static_cast<uint32_t>(key), 0);
  const ColourKey shadow_colour = MakeColourKey(static_cast<uint32_t>(shadow), 0);
  // Source rows and columns are offset by the target position: with tx = -10, target column 0
  // reads source column 10. A negative key or shadow passes null, so that colour is not treated
  // specially.
  for (int y = area.top; y < area.bottom; ++y)
    KeyShadeRun(target->row(y) + area.left * 3, from->row(y - ty) + (area.left - tx) * 3,
                static_cast<size_t>(area.width()), key >= 0 ? &key_colour : nullptr,
                shadow >= 0 ? &shadow_colour : nullptr, factors);
  target->MarkChanged();
}

}  // namespace gfx
