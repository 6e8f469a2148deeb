#pragma once
// The look that the message window, the choices, the buttons and the plates share: a deep
// blue plate with a pale rim and a gold line inside it.
#include <cstdint>
#include <string_view>

#include "colour.h"
#include "gfx/geometry.h"
#include "shapes.h"
#include "sheet.h"

namespace demo {

constexpr uint32_t kRim = Rgb(236, 228, 210), kGold = Rgb(214, 180, 110),
                   kDeepBlue = Rgb(30, 36, 72), kPaleText = Rgb(246, 242, 232),
                   kHighlight = Rgb(250, 210, 130), kHighlightText = Rgb(70, 36, 24);

// A rounded plate of the given outer box: rim, dark gap, gold line, then the inside in
// `inside` (a colour, or kShadowColour for a see-through inside).
void PaintPlate(Sheet& sheet, double x, double y, double w, double h, double radius,
                uint32_t inside);
// The same with a gradient inside from `top` to `bottom`.
void PaintShadedPlate(Sheet& sheet, double x, double y, double w, double h, double radius,
                      uint32_t top, uint32_t bottom);

// A button standing on the message window's top edge (a tab with rounded upper corners), in
// its normal or highlighted look. Its plate reaches 12 rows below `where`, under the window.
void PaintTabButton(Sheet& sheet, const gfx::Rect& where, std::string_view label, bool highlighted);

}  // namespace demo
