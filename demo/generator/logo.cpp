// The opening logo, DATA\LOGO016: the engine's emblem on a dark field, drawn around the
// picture's centre, which the opening magnifies most.
#include <array>
#include <cmath>

#include "colour.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"
#include "texture.h"

namespace demo {

namespace {
constexpr Vec kCentre{320, 216};

void PaintEmblem(Sheet& sheet) {
  AddGlow(sheet, kCentre, 150, Rgb(120, 90, 200), 0.35);
  for (int ring = 0; ring < 4; ++ring) {
    const double r = 92 - ring * 20;
    Paint(sheet, Ellipse(kCentre.x, kCentre.y, r, r), ring % 2 ? Rgb(34, 30, 70) : Rgb(214, 180, 110));
  }
  // A page with a fold: the script the engine reads.
  const double x = kCentre.x - 22, y = kCentre.y - 28;
  const Shape page = {{x, y}, {x + 32, y}, {x + 44, y + 12}, {x + 44, y + 56}, {x, y + 56}};
  Paint(sheet, page, Rgb(252, 248, 236));
  Paint(sheet, Shape{{x + 32, y}, {x + 44, y + 12}, {x + 32, y + 12}}, Rgb(200, 190, 170));
  for (int line = 0; line < 4; ++line)
    Paint(sheet, Box(x + 6, y + 20 + 9 * line, line == 3 ? 18 : 32, 2.5), Rgb(60, 60, 110));
}
}  // namespace

void MakeLogo(GameFiles& files) {
  Sheet sheet = NewSheet(640, 480, kBlack);
  const std::array<Stop, 3> field = {{{0, Rgb(4, 4, 12)}, {200, Rgb(20, 18, 44)}, {480, Rgb(2, 2, 6)}}};
  PaintGradient(sheet, WholeSheet(sheet), field);
  PaintEmblem(sheet);
  LetterCentred(sheet, 320, 330, "tipengine", {.height = 40, .colour = Rgb(246, 242, 232), .bold = true});
  LetterCentred(sheet, 320, 380, "a demo game", {.height = 16, .colour = Rgb(214, 180, 110)});
  AddPicture(files, "DATA", "LOGO016", Finish(sheet), Storage::Bmp24);
}

}  // namespace demo
