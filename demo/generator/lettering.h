#pragma once
// Text in the engine's gothic face. Strings are written in UTF-8 here and drawn as the
// Shift-JIS bytes the raster library lays out (each byte half the font height wide).
#include <cstdint>
#include <string_view>

#include "sheet.h"

namespace demo {

struct Lettering {
  int height = 16;  // picture pixels
  uint32_t colour = 0;
  bool bold = false;
};

// The width the text takes, in picture pixels.
int LetteringWidth(std::string_view utf8, int height);
// Draws the text with its cell's top-left corner at (x, y).
void Letter(Sheet& sheet, double x, double y, std::string_view utf8, const Lettering& style);
// Draws the text centred on x.
void LetterCentred(Sheet& sheet, double x, double y, std::string_view utf8, const Lettering& style);

}  // namespace demo
