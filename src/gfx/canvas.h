#pragma once
// The drawing state that belongs to a bitmap: brush, pen, font, copy mode and clip region,
// and the operations that set it.
#include <cstdint>
#include <memory>
#include <string>

#include "host/text_encoding.h"

namespace gfx {

class Bitmap;
class Region;

// Raster operations used by the engine (ternary raster operation codes; other codes are
// evaluated from their truth table with the brush colour as the pattern).
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t SRCERASE = 0x00440328;
constexpr uint32_t DSTINVERT = 0x00550009;

// Colour values with a meaning of their own.
constexpr uint32_t kClearBrush = 0x1FFFFFFF;  // no colour at all
constexpr int32_t kNoColour = -1;             // no key, no shadow
constexpr int32_t kTopLeftColour = -2;        // the colour of the source's pixel (0, 0)

enum class BrushStyle { Solid, Clear, Pattern };
enum class PenStyle { Solid, Clear };

// Pen mix modes.
constexpr uint32_t kPenCopy = 0;  // the pen colour
constexpr uint32_t kPenNot = 1;   // the inverse of the target
constexpr uint32_t kPenXor = 2;   // the pen colour XOR the target

struct Brush {
  uint32_t colour = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
  std::shared_ptr<Bitmap> pattern;  // tiled from the canvas origin when style is Pattern
};

struct Pen {
  uint32_t colour = 0;
  PenStyle style = PenStyle::Solid;
  int width = 1;
  uint32_t mode = kPenCopy;
};

struct Font {
  std::string name = host::SjisText("ＭＳ ゴシック");  // the gothic face
  int height = 16;  // pixels
  uint32_t colour = 0;
  bool bold = false;
};

struct Canvas {
  Bitmap* bitmap = nullptr;  // the bitmap this canvas draws on
  Brush brush;
  Pen pen;
  Font font;
  uint32_t copy_mode = SRCCOPY;
  std::shared_ptr<Region> clip;  // null: no clipping beyond the bitmap
};

// Sets the brush; does nothing on a missing canvas.
void SetBrush(Canvas* canvas, std::shared_ptr<Bitmap> pattern, uint32_t colour, BrushStyle style);

// Prepares a canvas for the engine's text: clear brush, the gothic face at `height` pixels in
// `colour`, plain style.
void SetTextFont(Canvas* canvas, int height, uint32_t colour);

}  // namespace gfx
