/*
 * Paints a bust portrait on the key colour in layers from back to front: the back hair, the neck
 * and outfit, the face with its eyes and mouth in the requested states, then the side locks and
 * fringe over the face, and a ribbon for long hair. Character provides every colour. Its hair
 * style picks the hair shapes and whether the ears show, and its outfit picks the collar. The eye
 * and mouth states change only the shapes drawn by PaintEye and PaintMouth, which are placed from
 * the fixed constants below.
 */
#include "portrait.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "colour.h"
#include "paint.h"

namespace demo {

namespace {

constexpr double kPi = std::numbers::pi;
// 100 on the 200-wide portrait. Every left/right pair is mirrored about this line.
constexpr double kMiddle = kPortraitWidth / 2.0;
// The eyes sit at x 76 and 124 on row 120; the mouth line is at y 156.
constexpr double kEyeY = 120, kEyeOffset = 24, kMouthY = 156;

Shape FaceOutline() {
  // Angles pi to 2 pi with y pointing down trace the top of the head, from (46, 108) over the
  // crown to (154, 108). The jaw points then go down to the chin at (100, 176) and back up to the
  // left.
  Shape face = Arc(kMiddle, 108, 54, 58, kPi, 2 * kPi);
  const Shape jaw = {{154, 112}, {150, 134}, {138, 154}, {114, 172}, {100, 176},
                     {86, 172},  {62, 154},  {50, 134},  {46, 112}};
  face.insert(face.end(), jaw.begin(), jaw.end());
  return face;
}

// The hair over the forehead: the crown's arc, then strand tips and gaps from right to left.
Shape Fringe(HairStyle style) {
  // The crown: smooth for long hair, tufted for short hair (tufts of uneven length, all
  // leaning the same way).
  constexpr std::array<double, 8> kTufts = {8, 12, 7, 13, 9, 11, 6, 10};
  const bool tufted = style == HairStyle::Short;
  Shape fringe;
  // Seventeen points span angles pi to 2 pi. For short hair each odd point is a tuft tip, pushed
  // out by kTufts[i / 2] (i 1 to 15 gives indices 0 to 7) and turned 0.08 rad further, so every
  // tuft leans the same way. For example, i = 1 gets radius 70.
  for (int i = 0; i <= 16; ++i) {
    const bool tip = tufted && i % 2 == 1;
    const double angle = kPi + kPi * i / 16 + (tip ? 0.08 : 0);
    const double r = 62 + (tip ? kTufts[i / 2] : 0);
    // The vertical radius is r + 2, so the crown is slightly taller than wide.
    fringe.push_back({kMiddle + r * std::cos(angle), 106 + (r + 2) * std::sin(angle)});
  }
  // The arc ends on the right at about x 162. The tips continue from the right to the left,
  // alternating between hanging points and higher gaps, and end near the arc's start so the
  // polygon closes over the forehead.
  const Shape tips =
      style == HairStyle::Long
          ? Shape{{156, 118}, {148, 98}, {138, 104}, {130, 90}, {118, 102}, {108, 88}, {100, 100},
                  {90, 88},   {80, 102}, {70, 90},   {60, 104}, {52, 98},   {44, 118}}
          : Shape{{158, 122}, {150, 94}, {140, 104}, {134, 86}, {120, 100}, {112, 84}, {98, 100},
                  {88, 84},   {78, 98},  {68, 86},   {58, 102}, {50, 94},   {42, 122}};
  fringe.insert(fringe.end(), tips.begin(), tips.end());
  return fringe;
}

std::vector<Shape> BackHair(HairStyle style) {
  // Short hair is a round crown plus a box that fills behind the neck down to y 160. Long hair
  // adds a polygon that falls behind the shoulders to y 272.
  if (style == HairStyle::Short) return {Ellipse(kMiddle, 100, 64, 64), Box(52, 110, 96, 50)};
  return {Ellipse(kMiddle, 102, 66, 68), Shape{{36, 110},
                                               {164, 110},
                                               {174, 200},
                                               {168, 262},
                                               {142, 272},
                                               {58, 272},
                                               {32, 262},
                                               {26, 200}}};
}

// Locks that fall beside the face.
std::vector<Shape> SideLocks(HairStyle style) {
  if (style == HairStyle::Short) {
    const Shape lock = {{40, 104}, {54, 108}, {52, 136}, {44, 146}};
    return {lock, Mirrored(lock, kMiddle)};
  }
  const Shape lock = {{40, 100}, {58, 106}, {60, 150}, {56, 186}, {48, 204}, {42, 180}, {36, 140}};
  return {lock, Mirrored(lock, kMiddle)};
}

void PaintHair(Sheet& sheet, const Character& c, const std::vector<Shape>& shapes) {
  // The area covers every shape so the sheen is applied once over the union, after outlining.
  const gfx::Region area = AreaOf(sheet, shapes);
  PaintOutlined(sheet, shapes, c.hair, Darker(c.hair, 0.5), 1.2);
  ShadePixels(sheet, area, [&](double x, double y, uint32_t colour) {
    // A Gaussian ring around (100, 108). It peaks at distance 50, and at distance 54 it is exp(-1)
    // ≈ 0.37. Only rows above y 84 get it, at up to 45%, so it forms a highlight band on the
    // crown.
    const double sheen = std::exp(-std::pow((std::hypot(x - kMiddle, y - 108) - 50) / 4, 2));
    return Mix(colour, c.hair_shine, sheen * (y < 84 ? 0.45 : 0.0));
  });
}

void PaintBody(Sheet& sheet, const Character& c) {
  const Shape neck = Box(86, 150, 28, 60);
  PaintOutlined(sheet, neck, c.skin, c.line, 1.2);
  // The neck shadow below the chin is blended at 35%.
  Blend(sheet, Shape{{86, 150}, {114, 150}, {114, 178}, {100, 184}, {86, 178}}, Darker(c.skin, 0.3),
        0.35);
  // The base at y 282 lies beyond the 280-high sheet, so the shoulders run off the bottom edge.
  const Shape body = {{16, 282},  {24, 236},  {54, 212},  {84, 200},
                      {116, 200}, {146, 212}, {176, 236}, {184, 282}};
  PaintOutlined(sheet, body, c.cloth, Darker(c.cloth, 0.5), 1.2);
  // Sailor uniform: a white V at the neckline, two white collar stripes on each side (side -1 is
  // left, 1 is right), and a tie tail with a knot in the accent colour.
  if (c.outfit == Outfit::SailorUniform) {
    Paint(sheet, Shape{{84, 199}, {116, 199}, {100, 248}}, Rgb(246, 246, 250));
    for (const double side : {-1.0, 1.0}) {
      Paint(sheet, Stroke({kMiddle + side * 40, 212}, {kMiddle + side * 3, 262}, 2.5),
            Rgb(246, 246, 250));
      Paint(sheet, Stroke({kMiddle + side * 50, 220}, {kMiddle + side * 8, 276}, 2),
            Rgb(246, 246, 250));
    }
    const Shape tail = {{96, 246}, {104, 246}, {112, 280}, {100, 282}, {88, 280}};
    PaintOutlined(sheet, tail, c.accent, Darker(c.accent, 0.4), 1);
    PaintOutlined(sheet, Ellipse(kMiddle, 246, 10, 7), c.accent, Darker(c.accent, 0.4), 1);
  } else {
    // Stand collar: a darker band with a white top edge, a centre seam from y 216 down, and two
    // buttons at y 232 and 262.
    PaintOutlined(sheet, Shape{{78, 196}, {122, 196}, {126, 216}, {74, 216}}, Darker(c.cloth, 0.2),
                  Darker(c.cloth, 0.6), 1);
    Paint(sheet, Box(80, 196, 40, 2.5), Rgb(246, 246, 250));
    Paint(sheet, Box(99, 216, 2, 66), Darker(c.cloth, 0.5));
    for (const double y : {232.0, 262.0})
      PaintOutlined(sheet, Ellipse(kMiddle, y, 3.5, 3.5), c.accent, Darker(c.accent, 0.4), 0.8);
  }
}

void PaintEye(Sheet& sheet, const Character& c, double x, double side, EyeState state) {
  // Shapes are drawn for the left eye and mirrored for the right one (side 1); the highlights
  // stay on the same side so the light comes from one direction.
  const auto place = [&](Shape shape) {
    // Mirroring about kMiddle maps the left eye's cx 76 onto 124, the right eye's x. Shapes built
    // around x (iris, pupil, highlights, clip box) are not passed through place.
    return side > 0 ? Mirrored(std::move(shape), kMiddle) : shape;
  };
  const double cx = kMiddle - kEyeOffset;
  // A closed eye is a downward-curving lid line plus a short flick at the outer corner.
  if (state == EyeState::Closed) {
    Paint(sheet,
          place(TaperedStroke(Curve({cx - 13, kEyeY - 1}, {cx, kEyeY + 6}, {cx + 12, kEyeY}, 12), 2,
                              3)),
          c.line);
    Paint(sheet, place(Stroke({cx - 13, kEyeY - 1}, {cx - 17, kEyeY - 3}, 1.5)), c.line);
    return;
  }
  // A half-closed eye lowers the top of the clip box by 7, which cuts the top off the eyeball and
  // everything clipped to it.
  const double lid = state == EyeState::Half ? 7 : 0;
  // The white is a 13x11 ellipse clipped to a 40x30 box whose top is at y 108, or 115 when
  // half-closed.
  const gfx::Region eyeball =
      gfx::Intersection(AreaOf(sheet, place(Ellipse(cx, kEyeY + 1, 13, 11))),
                        AreaOf(sheet, Box(x - 20, kEyeY - 12 + lid, 40, 30)));
  Paint(sheet, eyeball, Rgb(252, 252, 255));
  const gfx::Region iris =
      gfx::Intersection(eyeball, AreaOf(sheet, Ellipse(x, kEyeY + 2, 8.5, 10.5)));
  ShadePixels(sheet, iris, [&](double, double y, uint32_t) {
    // A vertical gradient from the top colour at y 112 to the bottom colour at y 130. For example,
    // y 121 is an even mix.
    return Mix(c.iris_top, c.iris_bottom, std::clamp((y - (kEyeY - 8)) / 18, 0.0, 1.0));
  });
  Paint(sheet, gfx::Intersection(iris, AreaOf(sheet, Ellipse(x, kEyeY + 2, 4, 5.5))),
        Darker(c.iris_top, 0.5));
  // The large highlight drops by lid * 0.6 (4.2 when half-closed) so it stays below the lowered
  // lid. The small one sits low on the other side.
  Paint(sheet,
        gfx::Intersection(eyeball, AreaOf(sheet, Ellipse(x - 3, kEyeY - 2 + lid * 0.6, 2.8, 2.8))),
        kWhite);
  Paint(sheet, gfx::Intersection(eyeball, AreaOf(sheet, Ellipse(x + 3, kEyeY + 6, 1.3, 1.3))),
        kWhite);
  // The upper lash line thickens from 2.5 to 4 toward the outer corner. Its middle control point
  // drops with the lid.
  Paint(sheet,
        place(TaperedStroke(Curve({cx - 16, kEyeY + 1 + lid * 0.3}, {cx - 2, kEyeY - 12 + lid},
                                  {cx + 14, kEyeY - 6 + lid}, 14),
                            2.5, 4)),
        c.line);
  // The lower lid line is a faint stroke mixed 40% toward the skin.
  Paint(sheet, place(Stroke({cx - 9, kEyeY + 12}, {cx + 8, kEyeY + 11}, 1)),
        Mix(c.line, c.skin, 0.4));
}

void PaintMouth(Sheet& sheet, const Character& c, MouthState state) {
  if (state == MouthState::Closed) {
    Paint(sheet,
          TaperedStroke(Curve({93, kMouthY}, {kMiddle, kMouthY + 3}, {107, kMouthY}, 10), 1.4, 1.4),
          c.line);
    return;
  }
  // Half open is 3.5 high and 5 wide; fully open is 6.5 by 6.5.
  const double open = state == MouthState::Half ? 3.5 : 6.5,
               wide = state == MouthState::Half ? 5 : 6.5;
  const Shape mouth = Ellipse(kMiddle, kMouthY + open / 2, wide, open);
  PaintOutlined(sheet, mouth, Rgb(150, 50, 60), c.line, 1);
  // The tongue is a lower, smaller ellipse kept inside the mouth by the intersection.
  Paint(sheet,
        gfx::Intersection(AreaOf(sheet, mouth), AreaOf(sheet, Ellipse(kMiddle, kMouthY + open * 1.4,
                                                                      wide * 0.7, open * 0.6))),
        Rgb(236, 130, 130));
}

void PaintFace(Sheet& sheet, const Character& c, EyeState eyes, MouthState mouth) {
  // The ears are drawn only for short hair, and before the face outline so the face overlaps their
  // inner edges.
  if (c.hair_style == HairStyle::Short)
    for (const double x : {46.0, 154.0})
      PaintOutlined(sheet, Ellipse(x, 124, 7, 11), c.skin, c.line, 1.2);
  PaintOutlined(sheet, FaceOutline(), c.skin, c.line, 1.2);
  for (const double x : {70.0, 130.0})
    Blend(sheet, Ellipse(x, 140, 10, 5), Rgb(255, 150, 150), 0.35);
  for (const double side : {-1.0, 1.0}) {
    // The eyebrow curves from 36 to 12 pixels off the middle, around y 100, in a colour halfway
    // between hair and line.
    Paint(sheet,
          TaperedStroke(Curve({kMiddle + side * 36, 104}, {kMiddle + side * 24, 98},
                              {kMiddle + side * 12, 102}, 10),
                        1.5, 2.5),
          Mix(c.hair, c.line, 0.5));
    PaintEye(sheet, c, kMiddle + side * kEyeOffset, side, eyes);
  }
  // A short slanted stroke marks the nose.
  Paint(sheet, Stroke({kMiddle + 1, 138}, {kMiddle - 1, 142}, 1.2), Mix(c.line, c.skin, 0.5));
  PaintMouth(sheet, c, mouth);
}

void PaintRibbon(Sheet& sheet, const Character& c) {
  const Shape loop = {{150, 62}, {136, 50}, {136, 70}};
  // The loops are mirrored about x 154 and meet at the knot at (152, 60).
  for (const Shape& shape : {loop, Mirrored(loop, 154)})
    PaintOutlined(sheet, shape, c.accent, Darker(c.accent, 0.5), 1);
  PaintOutlined(sheet, Ellipse(152, 60, 4, 4), c.accent, Darker(c.accent, 0.5), 1);
}

}  // namespace

gfx::Bitmap PaintPortrait(const Character& character, EyeState eyes, MouthState mouth) {
  // The call order sets the layering: each layer covers the ones painted before it.
  Sheet sheet = NewSheet(kPortraitWidth, kPortraitHeight, kKeyColour);
  PaintHair(sheet, character, BackHair(character.hair_style));
  PaintBody(sheet, character);
  PaintFace(sheet, character, eyes, mouth);
  std::vector<Shape> front = SideLocks(character.hair_style);
  // The side locks and the fringe go through one PaintHair call, so a single outline and sheen
  // pass covers the front hair.
  front.push_back(Fringe(character.hair_style));
  PaintHair(sheet, character, front);
  if (character.hair_style == HairStyle::Long) PaintRibbon(sheet, character);
  return FinishKeyed(sheet);
}

}  // namespace demo
