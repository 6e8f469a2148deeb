/*
 * Paints the shared plate look. PaintRims draws three nested rounded boxes (the rim, a dark gap
 * and the gold line, each inset 1.5 pixels) and answers the shape inset by 4 for the caller to
 * fill. PaintPlate fills that shape with one colour, and PaintShadedPlate fills it with a vertical
 * gradient. PaintTabButton draws a shaded plate 12 rows taller than its rectangle, then the
 * centred label.
 */
#include "frame_style.h"

#include <array>

#include "lettering.h"
#include "paint.h"

namespace demo {

namespace {
// The rim and the gold line; answers the inside's shape.
Shape PaintRims(Sheet& sheet, double x, double y, double w, double h, double radius) {
  Paint(sheet, RoundBox(x, y, w, h, radius), kRim);
  Paint(sheet, RoundBox(x + 1.5, y + 1.5, w - 3, h - 3, radius - 1.5), Rgb(24, 26, 44));
  Paint(sheet, RoundBox(x + 3, y + 3, w - 6, h - 6, radius - 3), kGold);
  // Shrinking the radius by the same inset as the sides keeps each corner concentric with the
  // rim's.
  return RoundBox(x + 4, y + 4, w - 8, h - 8, radius - 4);
}
}  // namespace

void PaintPlate(Sheet& sheet, double x, double y, double w, double h, double radius,
                uint32_t inside) {
  Paint(sheet, PaintRims(sheet, x, y, w, h, radius), inside);
}

void PaintShadedPlate(Sheet& sheet, double x, double y, double w, double h, double radius,
                      uint32_t top, uint32_t bottom) {
  // The gradient runs over the whole outer height y..y+h, so the inside starts slightly past `top`
  // and ends slightly before `bottom`.
  const std::array<Stop, 2> stops = {{{y, top}, {y + h, bottom}}};
  PaintGradient(sheet, AreaOf(sheet, PaintRims(sheet, x, y, w, h, radius)), stops);
}

void PaintTabButton(Sheet& sheet, const gfx::Rect& where, std::string_view label,
                    bool highlighted) {
  // The extra 12 rows put the plate's lower rounded corners under the message window, so only the
  // straight-sided tab shows.
  const double height = where.height() + 12;
  if (highlighted)
    PaintShadedPlate(sheet, where.left, where.top, where.width(), height, 6, Rgb(255, 236, 170),
                     Rgb(230, 160, 80));
  else
    PaintShadedPlate(sheet, where.left, where.top, where.width(), height, 6, Rgb(56, 66, 120),
                     kDeepBlue);
  // The label is centred on the rectangle's horizontal middle, 6 rows below its top.
  LetterCentred(sheet, (where.left + where.right) / 2.0, where.top + 6, label,
                {.height = 12, .colour = highlighted ? kHighlightText : kPaleText, .bold = true});
}

}  // namespace demo
