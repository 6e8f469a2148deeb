/*
 * Draws and measures Shift-JIS text on a fixed grid. DrawText takes the cell width as the byte
 * count times the layout's byte advance, clamps the cell to the bitmap, and fills it when the
 * brush is not clear. It then walks the bytes, joining a lead byte and its follower into one
 * 16-bit code. It blends each glyph found in the font's strike at the pen, offset by the glyph's
 * left and top. The union of the touched areas goes to FinishDrawing. TextWidth and TextHeight use
 * the same layout, so the measured size matches the drawn cell.
 */
#include "gfx/text.h"

#include <algorithm>
#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/clipping.h"
#include "gfx/fills.h"
#include "gfx/font_face.h"
#include "gfx/row_kernels.h"
#include "host/text_encoding.h"

namespace gfx {

namespace {

inline uint8_t Mix(uint8_t target, uint8_t colour, int coverage) {
  // Rounded linear blend: coverage 255 gives the colour and 0 keeps the target. Colour 200 over
  // target 0 at coverage 128 gives (25600 + 127) / 255 = 100.
  return static_cast<uint8_t>((colour * coverage + target * (255 - coverage) + 127) / 255);
}

// Blends one glyph in `colour` with its coverage box at (x, y), inside the bitmap and clip;
// answers the area it may have changed.
Rect BlendGlyph(Canvas& canvas, const Glyph& glyph, int64_t x, int64_t y, ColourBytes colour) {
  Bitmap& bitmap = *canvas.bitmap;
  const Rect area = ClampedRect(x, y, glyph.width, glyph.height, bitmap.bounds());
  ForEachClippedRun(canvas, area, [&](int row, int left, int right) {
    // Coverage rows are glyph.width bytes long and are indexed from the glyph's own origin, so a
    // clipped run starts part way into a row.
    const uint8_t* coverage = glyph.coverage.data() + (row - y) * glyph.width + (left - x);
    uint8_t* target = bitmap.row(row) + left * 3;
    for (int column = left; column < right; ++column, ++coverage, target += 3) {
      const int a = *coverage;
      if (a == 0) continue;
      // Pixel bytes are stored blue, green, red.
      target[0] = Mix(target[0], colour.b, a);
      target[1] = Mix(target[1], colour.g, a);
      target[2] = Mix(target[2], colour.r, a);
    }
  });
  return area;
}

}  // namespace

void DrawText(Canvas* canvas, int x, int y, std::string_view sjis) {
  if (!canvas || !canvas->bitmap || sjis.empty()) return;
  const Font& font = canvas->font;
  const TextLayout layout = LayoutOf(font);
  const int64_t width = static_cast<int64_t>(sjis.size()) * layout.byte_advance;
  const Rect cell = ClampedRect(x, y, width, layout.height, canvas->bitmap->bounds());
  if (canvas->brush.style != BrushStyle::Clear) FillRect(canvas, cell);
  Rect touched = cell;
  const ColourBytes colour = BytesOf(font.colour);
  const int64_t baseline = int64_t{y} + layout.ascent;
  Strike* strike = StrikeOf(font);
  int64_t pen = x;
  for (size_t i = 0; i < sjis.size();) {
    const auto lead = static_cast<unsigned char>(sjis[i]);
    uint16_t code = lead;
    size_t bytes = 1;
    // A lead byte that ends the text has no follower and is looked up alone as a one-byte code.
    if (host::IsLeadByte(lead) && i + 1 < sjis.size()) {
      code = static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(sjis[i + 1]));
      bytes = 2;
    }
    if (const Glyph* glyph = strike ? GlyphOf(*strike, code) : nullptr)
      touched = BoundingBox(
          touched, BlendGlyph(*canvas, *glyph, pen + glyph->left, baseline - glyph->top, colour));
    // The pen moves even when no glyph is found, so a missing glyph leaves a gap and the drawn
    // width stays equal to TextWidth.
    pen += static_cast<int64_t>(bytes) * layout.byte_advance;
    i += bytes;
  }
  FinishDrawing(*canvas->bitmap, touched);
}

int TextWidth(const Canvas* canvas, std::string_view sjis) {
  if (!canvas) return 0;
  const int64_t width = static_cast<int64_t>(sjis.size()) * LayoutOf(canvas->font).byte_advance;
  // Long text is capped at INT32_MAX instead of overflowing int.
  return static_cast<int>(std::min<int64_t>(width, INT32_MAX));
}

int TextHeight(const Canvas* canvas, std::string_view) {
  return canvas ? LayoutOf(canvas->font).height : 0;
}

}  // namespace gfx
