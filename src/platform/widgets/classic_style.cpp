/*
 * Draws the classic desktop controls onto a gfx::Bitmap through its canvas: flat fills, two-pixel
 * bevelled edges, Shift-JIS text plain or greyed, push buttons and 12x12 glyphs. Every shape is
 * built from Fill, and every piece of text goes through Text. The font is set on the canvas at
 * each call, so no font state carries over between calls.
 */
#include "platform/widgets/classic_style.h"

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/fills.h"
#include "gfx/text.h"

namespace platform::widgets {

namespace {
// A one-pixel frame. The bottom and right lines are drawn last, so the top-right and bottom-left
// corners take bottom_right.
void Edge(gfx::Bitmap& target, int x, int y, int w, int h, uint32_t top_left, uint32_t bottom_right) {
  Fill(target, top_left, x, y, w, 1);
  Fill(target, top_left, x, y, 1, h);
  Fill(target, bottom_right, x, y + h - 1, w, 1);
  Fill(target, bottom_right, x + w - 1, y, 1, h);
}
}  // namespace

void Fill(gfx::Bitmap& target, uint32_t colour, int x, int y, int w, int h) {
  gfx::FillArea(&target.canvas(), colour, x, y, w, h);
}

void RaisedEdge(gfx::Bitmap& target, int x, int y, int w, int h) {
  Edge(target, x, y, w, h, kFace, kDarkShadow);
  // The inner ring is inset by one pixel and is two smaller each way; the sunken edge swaps the
  // colour pairs.
  Edge(target, x + 1, y + 1, w - 2, h - 2, kLight, kShadow);
}

void SunkenEdge(gfx::Bitmap& target, int x, int y, int w, int h) {
  Edge(target, x, y, w, h, kShadow, kLight);
  Edge(target, x + 1, y + 1, w - 2, h - 2, kDarkShadow, kFace);
}

void Text(gfx::Bitmap& target, int x, int y, std::string_view sjis, uint32_t colour, int height) {
  gfx::Canvas& canvas = target.canvas();
  gfx::SetTextFont(&canvas, height, colour);
  gfx::DrawText(&canvas, x, y, sjis);
}

void DisabledText(gfx::Bitmap& target, int x, int y, std::string_view sjis, int height) {
  // The light copy goes down first so the grey text covers it, leaving the light copy visible only
  // as an offset shadow.
  Text(target, x + 1, y + 1, sjis, kLight, height);
  Text(target, x, y, sjis, kGreyText, height);
}

int TextWidth(std::string_view sjis, int height) {
  // A scratch surface to measure on: it carries nothing from one call to the next.
  static gfx::Bitmap measure(1, 1);
  // The font is set again each call because the static bitmap is shared. Colour 0 is given because
  // nothing is drawn here.
  gfx::SetTextFont(&measure.canvas(), height, 0);
  return gfx::TextWidth(&measure.canvas(), sjis);
}

void Button(gfx::Bitmap& target, int x, int y, int w, int h, std::string_view caption) {
  Fill(target, kFace, x, y, w, h);
  RaisedEdge(target, x, y, w, h);
  // Example: w 80, caption 30 wide, gives x + 25; h 24 with text 12 gives y + 6.
  Text(target, x + (w - TextWidth(caption)) / 2, y + (h - kTextHeight) / 2, caption, kText);
}

void CheckMark(gfx::Bitmap& target, int x, int y, uint32_t colour) {
  // A tick three pixels thick: down from (3, 5) to (5, 7), then up to (9, 3).
  for (int i = 0; i < 3; ++i) Fill(target, colour, x + 3 + i, y + 5 + i, 1, 3);
  // Columns at x+6 to x+9 start at rows 6, 5, 4 and 3, each 3 tall.
  for (int i = 0; i < 4; ++i) Fill(target, colour, x + 6 + i, y + 6 - i, 1, 3);
}

void RadioDot(gfx::Bitmap& target, int x, int y, uint32_t colour) {
  // A 2x4 and a 4x2 rectangle overlap into a rounded dot spanning x+4 to x+7.
  Fill(target, colour, x + 5, y + 4, 2, 4);
  Fill(target, colour, x + 4, y + 5, 4, 2);
}

void RightArrow(gfx::Bitmap& target, int x, int y, uint32_t colour) {
  // Column i is 8 - 2i tall (8, 6, 4, 2), each starting one row lower, forming a right-pointing
  // triangle.
  for (int i = 0; i < 4; ++i) Fill(target, colour, x + 4 + i, y + 2 + i, 1, 8 - 2 * i);
}

}  // namespace platform::widgets
