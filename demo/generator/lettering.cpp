/*
 * Draws text onto a sheet through the gfx text routines. Each call converts the UTF-8 text to
 * Shift-JIS and multiplies the position and font height by kScale. Width is estimated rather than
 * measured: each Shift-JIS byte counts as half the height. LetterCentred centres by that estimate.
 */
#include "lettering.h"

#include <cmath>
#include <string>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "host/text_encoding.h"

namespace demo {

int LetteringWidth(std::string_view utf8, int height) {
  // For example, "山札" is 4 bytes in Shift-JIS, so at height 12 it counts as 24 wide.
  return static_cast<int>(host::Utf8ToSjis(utf8).size()) * height / 2;
}

void Letter(Sheet& sheet, double x, double y, std::string_view utf8, const Lettering& style) {
  gfx::Canvas& canvas = sheet.bitmap.canvas();
  gfx::SetTextFont(&canvas, style.height * kScale, style.colour);
  canvas.font.bold = style.bold;
  gfx::DrawText(&canvas, static_cast<int>(std::lround(x * kScale)),
                static_cast<int>(std::lround(y * kScale)), host::Utf8ToSjis(utf8));
}

void LetterCentred(Sheet& sheet, double x, double y, std::string_view utf8,
                   const Lettering& style) {
  // Only x is centred; y stays the top of the text.
  Letter(sheet, x - LetteringWidth(utf8, style.height) / 2.0, y, utf8, style);
}

}  // namespace demo
