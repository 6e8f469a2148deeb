#pragma once
// The drawing state that belongs to a bitmap: brush, pen, font, copy mode and clip region.
#include <cstdint>
#include <memory>
#include <string>

namespace gfx {

class Bitmap;
class Region;

// Raster operations used by the engine.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t SRCERASE = 0x00440328;
constexpr uint32_t DSTINVERT = 0x00550009;

constexpr uint32_t kClearBrush = 0x1FFFFFFF;

enum class BrushStyle { Solid, Clear, Pattern };
enum class PenStyle { Solid, Clear };

struct Brush {
  uint32_t colour = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
  std::shared_ptr<Bitmap> pattern;
};

struct Pen {
  uint32_t colour = 0;
  PenStyle style = PenStyle::Solid;
  int width = 1;
  uint32_t mode = 0;  // mix mode; 0 copies the pen colour
};

struct Font {
  std::string name = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";  // the gothic face
  int height = 16;  // pixels
  uint32_t colour = 0;
  bool bold = false;
};

struct Canvas {
  Brush brush;
  Pen pen;
  Font font;
  uint32_t copy_mode = SRCCOPY;
  std::shared_ptr<Region> clip;  // null: no clipping beyond the bitmap
};

}  // namespace gfx
