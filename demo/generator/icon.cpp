// The program's icon for the desktop entry: a dusk sky with the moon over a framed message
// window, 64x64.
#include "icon.h"

#include "paint.h"
#include "shapes.h"
#include "sheet.h"

namespace demo {

gfx::Bitmap MakeIcon() {
  constexpr int kSize = 64;
  Sheet sheet = NewSheet(kSize, kSize, 0x000000);
  const Shape tile = RoundBox(1, 1, kSize - 2, kSize - 2, 10);
  const Stop sky[] = {{0, 0x5A2A20}, {30, 0x8A4A7A}, {60, 0x4A8AE0}};
  PaintGradient(sheet, AreaOf(sheet, tile), sky);
  Paint(sheet, Ellipse(44, 16, 7, 7), 0xC8F0FF);
  Paint(sheet, Ellipse(47, 14, 6, 6), 0x7A3A50);  // the crescent's shadow side
  PaintOutlined(sheet, RoundBox(7, 34, 50, 22, 4), 0x502810, 0xF0E0C0, 2);
  Paint(sheet, Stroke({13, 41}, {46, 41}, 2.5), 0xFFFFFF);
  Paint(sheet, Stroke({13, 48}, {36, 48}, 2.5), 0xFFFFFF);
  Paint(sheet, Shape{{44, 46}, {51, 46}, {47.5, 51}}, 0x40C0FF);
  return Finish(sheet);
}

}  // namespace demo
