// MOVE_SW1, the move-cursor pad: three faces of the 120x120 pad side by side (normal at x 0,
// the pointer over a button at x 120, a button pressed at x 240), each with four 40x40 arrow
// buttons: up at (40, 0), left at (0, 40), right at (80, 40), down at (40, 80).
#include <array>
#include <cmath>

#include "colour.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {

constexpr int kPad = 120, kButton = 40;
enum class Face { Normal, Hover, Pressed };

struct Button {
  int x, y;
  double angle;  // where the arrow points, radians clockwise from the right
};
constexpr std::array<Button, 4> kButtons = {
    {{40, 0, -1.5708}, {0, 40, 3.1416}, {80, 40, 0}, {40, 80, 1.5708}}};

Shape Arrow(double cx, double cy, double angle) {
  Shape arrow;
  for (const auto& [along, across] :
       {std::pair{9.0, 0.0}, std::pair{-6.0, 9.0}, std::pair{-6.0, -9.0}})
    arrow.push_back({cx + along * std::cos(angle) - across * std::sin(angle),
                     cy + along * std::sin(angle) + across * std::cos(angle)});
  return arrow;
}

void PaintButton(Sheet& sheet, double left, const Button& button, Face face) {
  const double x = left + button.x, y = button.y;
  const double sink = face == Face::Pressed ? 1.5 : 0;
  const uint32_t top = face == Face::Hover     ? Rgb(120, 140, 210)
                       : face == Face::Pressed ? Rgb(36, 42, 76)
                                               : Rgb(76, 88, 144);
  const uint32_t bottom = face == Face::Hover     ? Rgb(70, 86, 150)
                          : face == Face::Pressed ? Rgb(52, 60, 104)
                                                  : Rgb(44, 52, 96);
  PaintOutlined(sheet, RoundBox(x + 4, y + 4, kButton - 8, kButton - 8, 7),
                face == Face::Hover ? Rgb(250, 214, 130) : Rgb(170, 176, 200), Rgb(16, 16, 26),
                1.5);
  const std::array<Stop, 2> stops = {{{y + 5, top}, {y + kButton - 5, bottom}}};
  PaintGradient(sheet, AreaOf(sheet, RoundBox(x + 5.5, y + 5.5, kButton - 11, kButton - 11, 6)),
                stops);
  const uint32_t arrow = face == Face::Hover     ? Rgb(255, 226, 150)
                         : face == Face::Pressed ? Rgb(190, 190, 200)
                                                 : kWhite;
  Paint(sheet, Arrow(x + kButton / 2.0 + sink, y + kButton / 2.0 + sink, button.angle), arrow);
}

void PaintFace(Sheet& sheet, Face face) {
  const double left = static_cast<int>(face) * kPad;
  Paint(sheet, Box(left, 0, kPad, kPad), Rgb(20, 22, 34));
  Paint(sheet, Ellipse(left + 60, 60, 54, 54), Rgb(34, 38, 60));
  Paint(sheet, Ellipse(left + 60, 60, 12, 12), Rgb(60, 66, 100));
  Paint(sheet, Ellipse(left + 60, 60, 6, 6), Rgb(214, 180, 110));
  for (const Button& button : kButtons) PaintButton(sheet, left, button, face);
}

}  // namespace

void MakePad(GameFiles& files) {
  Sheet sheet = NewSheet(3 * kPad, kPad, kBlack);
  for (const Face face : {Face::Normal, Face::Hover, Face::Pressed}) PaintFace(sheet, face);
  AddPicture(files, "DATA", "MOVE_SW1", Finish(sheet), Storage::Bmp24);
}

}  // namespace demo
