#pragma once
// Text drawing and measuring on a canvas, in the canvas's font (face, pixel height, colour,
// bold). Text is Shift-JIS bytes laid on a grid: each byte takes half the font height in width
// (8 pixels at 16), so a full-width character takes the full height. The text's cell top is at
// the given y.
#include <string_view>

namespace gfx {

struct Canvas;

// Draws the text with its cell's top-left corner at (x, y). A brush that is not clear first
// fills the text's cell. Nothing on a missing canvas.
void DrawText(Canvas* canvas, int x, int y, std::string_view sjis);
// The size of the text's cell in the canvas's font; 0 on a missing canvas.
int TextWidth(const Canvas* canvas, std::string_view sjis);
int TextHeight(const Canvas* canvas, std::string_view sjis);

}  // namespace gfx
