// Picture parts for cg_parts, drawn on the key colour (their top-left pixel): a signpost, a
// paper lantern whose halo is drawn in the shadow colour (shown with a percent above 100 it
// lightens the scene around the lantern), and a cat whose shadow darkens the ground under it.
#include <cmath>

#include "colour.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"
#include "texture.h"

namespace demo {

namespace {

// The dark brown used for every outline and for the board lettering.
constexpr uint32_t kInk = Rgb(48, 30, 24);

// A board pointing left (direction -1) or right (1), with its text.
void PaintArrowBoard(Sheet& sheet, double y, int direction, const char* text) {
  // Left-pointing boards span x 6 to 108 and right-pointing ones 20 to 122, so on the 128-wide
  // sheet each board is set toward the side it points to.
  const double left = direction < 0 ? 6 : 20, right = direction < 0 ? 108 : 122;
  const double tip = direction < 0 ? left : right, back = direction < 0 ? right : left;
  // The shoulder lies 14 pixels back from the tip. For direction -1 the tip is at 6 and the
  // shoulder at 20; for direction 1 the tip is at 122 and the shoulder at 108.
  const double shoulder = tip - direction * 14;
  // Five corners. The tip sits at half the board's 28-pixel height, the shoulders are at its top
  // and bottom, and the back edge is square.
  const Shape board = {{tip, y + 14}, {shoulder, y}, {back, y}, {back, y + 28}, {shoulder, y + 28}};
  PaintOutlined(sheet, board, Rgb(190, 142, 92), kInk, 1.5);
  const gfx::Region area = AreaOf(sheet, board);
  ShadePixels(sheet, area, [](double x, double yy, uint32_t c) {  // wood grain
    // The noise is sampled at x/40 but y/2.5, so it changes slowly along the board and quickly
    // across it, which gives horizontal streaks. Each pixel moves toward the darker brown by half
    // the noise value.
    return Mix(c, Rgb(150, 104, 64), Fractal(x / 40, yy / 2.5, 151, 3) * 0.5);
  });
  // The text centre moves 6 pixels toward the tip: x 51 for the left board and 77 for the right
  // one.
  LetterCentred(sheet, (left + right) / 2 + direction * 6, y + 6, text,
                {.height = 16, .colour = kInk, .bold = true});
}

// Parts are painted back to front (post, its shaded side, cap, boards, grass), so the boards cover
// the post where they cross it.
gfx::Bitmap PaintSignpost() {
  Sheet sheet = NewSheet(128, 160, kKeyColour);
  PaintOutlined(sheet, Box(58, 12, 12, 140), Rgb(140, 98, 62), kInk, 1.5);
  // A darker strip on the post's right half gives it a shaded side.
  Paint(sheet, Box(64, 14, 4, 136), Rgb(112, 76, 48));
  // The roof-shaped cap peaks at y 4, above the post's top at 12.
  PaintOutlined(sheet, Shape{{50, 14}, {64, 4}, {78, 14}}, Rgb(90, 70, 60), kInk, 1.5);
  PaintArrowBoard(sheet, 30, -1, "神社");
  PaintArrowBoard(sheet, 72, 1, "商店街");
  for (int i = 0; i < 7; ++i) {  // grass at the foot of the post
    const double x = 44 + i * 6.5;
    // Each blade is a triangle 4 wide at the bottom edge. Its tip leans by sin(i)*4, and its
    // height cycles through 140, 144 and 148. The colour goes from dark toward light green in
    // steps of 1/7.
    Paint(sheet, Shape{{x, 158}, {x + 2 + std::sin(i) * 4, 140.0 + (i % 3) * 4}, {x + 4, 158}},
          Mix(Rgb(70, 130, 60), Rgb(120, 170, 80), i / 7.0));
  }
  // Untouched sheet pixels come out exactly as the key colour.
  return FinishKeyed(sheet);
}

gfx::Bitmap PaintLantern() {
  Sheet sheet = NewSheet(96, 160, kKeyColour);
  // The body region is built first so the halo ring can leave it out.
  const gfx::Region body = AreaOf(sheet, Ellipse(48, 86, 30, 44));
  // The halo is the ring between the 46x62 ellipse and the body. It is painted in the shadow
  // colour so that FinishKeyed keeps it as exact shadow pixels.
  Paint(sheet, gfx::Difference(AreaOf(sheet, Ellipse(48, 86, 46, 62)), body), kShadowColour);
  // The hanger runs from the sheet's top edge to y 26, under the cap that starts at y 24.
  Paint(sheet, Box(46, 0, 4, 26), kInk);  // the hanger
  Paint(sheet, RoundBox(28, 24, 40, 14, 3), Rgb(30, 26, 28));
  Paint(sheet, body, Rgb(214, 52, 40));
  ShadePixels(sheet, body, [](double x, double y, uint32_t c) {
    // Light is 1 at (42, 80), up and left of the body centre, and falls toward 0 at the ellipse's
    // edge. At the centre (48, 86): hypot(6/34, 6/50) ≈ 0.21, so light ≈ 0.79 and the mix ≈ 0.55.
    // Negative values are clamped at the next line.
    const double light = 1 - std::hypot((x - 42) / 34, (y - 80) / 50);
    const uint32_t lit = Mix(c, Rgb(255, 210, 140), std::max(0.0, light) * 0.7);
    // Rows where y mod 8 is under 1 are darkened by 30% to form the ribs.
    return std::fmod(y, 8.0) < 1 ? Darker(lit, 0.3) : lit;  // the ribs
  });
  LetterCentred(sheet, 48, 68, "祭", {.height = 34, .colour = Rgb(28, 20, 20), .bold = true});
  Paint(sheet, RoundBox(28, 126, 40, 12, 3), Rgb(30, 26, 28));
  Paint(sheet, Shape{{44, 138}, {52, 138}, {56, 158}, {40, 158}}, Rgb(214, 52, 40));
  return FinishKeyed(sheet);
}

gfx::Bitmap PaintCat() {
  Sheet sheet = NewSheet(120, 112, kKeyColour);
  // The ground shadow is painted first, so the paws and body cover it and only its uncovered part
  // stays shadow colour.
  Paint(sheet, Ellipse(60, 100, 50, 10), kShadowColour);
  const uint32_t fur = Rgb(226, 150, 76), stripe = Rgb(176, 100, 44), line = Rgb(70, 40, 24);
  // The tail curls round the front of the body.
  PaintOutlined(sheet, TaperedStroke(Curve({84, 92}, {112, 96}, {102, 62}, 20), 10, 6), fur, line,
                1.2);
  // The body is painted after the tail, so it hides the tail's root.
  const Shape body = Ellipse(60, 74, 30, 26);
  PaintOutlined(sheet, body, fur, line, 1.2);
  const Shape head = Ellipse(52, 40, 24, 20);
  const Shape ears[2] = {Shape{{30, 34}, {34, 10}, {48, 24}}, Shape{{56, 24}, {70, 10}, {74, 34}}};
  // The ears go before the head so the head's outline runs across their bases.
  for (const Shape& ear : ears) PaintOutlined(sheet, ear, fur, line, 1.2);
  PaintOutlined(sheet, head, fur, line, 1.2);
  // The inner ears are the ears scaled about (52, 24). For example, the tip (34, 10) moves to
  // (42.1, 15.6).
  for (const Shape& ear : ears) Paint(sheet, Scaled(ear, {52, 24}, 0.55, 0.6), Rgb(240, 170, 160));
  for (const double y : {62.0, 72.0, 82.0})
    Paint(sheet, TaperedStroke(Curve({74, y}, {84, y + 3}, {89, y + 8}, 8), 3, 1), stripe);
  for (const double x : {44.0, 52.0, 60.0})
    Paint(sheet, TaperedStroke({{x, 21}, {x + 1, 28}}, 3, 1), stripe);
  Paint(sheet, Ellipse(52, 54, 14, 10), Rgb(250, 240, 226));  // the muzzle and chest
  Paint(sheet, Ellipse(56, 80, 12, 16), Rgb(250, 240, 226));
  for (const double x : {43.0, 61.0}) {
    Paint(sheet, Ellipse(x, 40, 4.5, 5), Rgb(150, 200, 80));
    Paint(sheet, Ellipse(x, 40, 1.6, 4.2), Rgb(20, 20, 20));
    Paint(sheet, Ellipse(x + 1.5, 38.5, 1, 1), kWhite);
  }
  Paint(sheet, Shape{{49, 48}, {55, 48}, {52, 51}}, Rgb(220, 110, 110));
  Paint(sheet, TaperedStroke(Curve({46, 54}, {49, 57}, {52, 53}, 6), 1.2, 1.2), line);
  Paint(sheet, TaperedStroke(Curve({52, 53}, {55, 57}, {58, 54}, 6), 1.2, 1.2), line);
  for (const double y : {50.0, 54.0}) {  // whiskers
    // The end y is y - 3 + (y - 50): 47 for the whisker at 50 and 55 for the one at 54, so the
    // pair fans out.
    Paint(sheet, Stroke({40, y}, {22, y - 3 + (y - 50)}, 0.7), line);
    Paint(sheet, Stroke({64, y}, {82, y - 3 + (y - 50)}, 0.7), line);
  }
  // The paws are painted last so they overlap the body and the tail.
  for (const double x : {46.0, 64.0}) PaintOutlined(sheet, Ellipse(x, 97, 8, 5), fur, line, 1.2);
  return FinishKeyed(sheet);
}

}  // namespace

// All three pictures go into the archive under GRPH. The lantern uses Bmp24 storage; the signpost
// and the cat use Xl24.
void MakeParts(GameFiles& files) {
  AddPicture(files, "GRPH", "SIGN", PaintSignpost(), Storage::Xl24, Place::Archive);
  AddPicture(files, "GRPH", "LANTERN", PaintLantern(), Storage::Bmp24, Place::Archive);
  AddPicture(files, "GRPH", "CAT", PaintCat(), Storage::Xl24, Place::Archive);
}

}  // namespace demo
