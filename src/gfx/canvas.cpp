/*
 * Sets a canvas's brush and prepares it for text, both doing nothing on a null canvas.
 */
#include "gfx/canvas.h"

#include <utility>

namespace gfx {

void SetBrush(Canvas* canvas, std::shared_ptr<Bitmap> pattern, uint32_t colour, BrushStyle style) {
  if (!canvas) return;
  canvas->brush.pattern = std::move(pattern);
  canvas->brush.colour = colour;
  canvas->brush.style = style;
}

void SetTextFont(Canvas* canvas, int height, uint32_t colour) {
  if (!canvas) return;
  SetBrush(canvas, nullptr, kClearBrush, BrushStyle::Clear);
  // The font is reset to its defaults first, so an earlier face or bold setting is dropped.
  canvas->font = Font{};
  canvas->font.height = height;
  canvas->font.colour = colour;
}

}  // namespace gfx
