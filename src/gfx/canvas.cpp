#include "gfx/canvas.h"

#include <utility>

namespace gfx {

Brush SaveBrush(const Canvas* canvas) { return canvas ? canvas->brush : Brush{}; }

void RestoreBrush(Canvas* canvas, const Brush& saved) {
  if (canvas) canvas->brush = saved;
}

void SetBrush(Canvas* canvas, std::shared_ptr<Bitmap> pattern, uint32_t colour, BrushStyle style) {
  if (!canvas) return;
  canvas->brush.pattern = std::move(pattern);
  canvas->brush.colour = colour;
  canvas->brush.style = style;
}

Pen SavePen(const Canvas* canvas) { return canvas ? canvas->pen : Pen{}; }

void RestorePen(Canvas* canvas, const Pen& saved) {
  if (canvas) canvas->pen = saved;
}

void SetPen(Canvas* canvas, uint32_t colour, int width, uint32_t mode, PenStyle style) {
  if (!canvas) return;
  canvas->pen.colour = colour;
  canvas->pen.width = width;
  canvas->pen.mode = mode;
  canvas->pen.style = style;
}

void SetTextFont(Canvas* canvas, int height, uint32_t colour) {
  if (!canvas) return;
  SetBrush(canvas, nullptr, kClearBrush, BrushStyle::Clear);
  canvas->font = Font{};
  canvas->font.height = height;
  canvas->font.colour = colour;
}

}  // namespace gfx
