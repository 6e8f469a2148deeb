// The title screen: a train crossing the viaduct at nightfall, the town lighting up below the
// last of the sunset, and the demo's title above.
#include <array>
#include <cmath>

#include "backgrounds.h"
#include "colour.h"
#include "lettering.h"
#include "scenery.h"
#include "texture.h"

namespace demo {

namespace {

// Screen row of the viaduct deck's top; the arches, train and railing are placed from it.
constexpr double kViaduct = 392;
constexpr uint32_t kSilhouette = Rgb(28, 22, 44);

void PaintSky(Sheet& sheet) {
  // Stops are keyed by screen row, from night at the top warming toward row 410, just above the
  // town.
  const std::array<Stop, 5> sky = {{{0, Rgb(10, 14, 44)},
                                    {180, Rgb(46, 40, 100)},
                                    {300, Rgb(150, 80, 120)},
                                    {360, Rgb(230, 128, 104)},
                                    {410, Rgb(252, 186, 120)}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  // Denser stars in the top 150 rows and sparser ones down to row 250, where the clouds begin.
  Stars(sheet, AreaOf(sheet, Box(0, 0, 640, 150)), 0.006, 141);
  Stars(sheet, AreaOf(sheet, Box(0, 150, 640, 100)), 0.002, 143);
  const std::array<Stop, 2> cloud = {{{250, Rgb(120, 80, 140)}, {380, Rgb(250, 150, 120)}}};
  Clouds(sheet, AreaOf(sheet, Box(0, 250, 640, 140)), 22, 6, 0.4, cloud, 0.6, 145);
  Crescent(sheet, {530, 78}, 20, Rgb(252, 246, 222));
}

void PaintTown(Sheet& sheet) {
  PaintSkyline(sheet, {.left = -10,
                       .right = 650,
                       .base = 440,
                       .low = 20,
                       .high = 70,
                       .colour = Rgb(40, 30, 60),
                       .window = Rgb(255, 200, 120),
                       .lit = 0.25,
                       .seed = 147});
  Paint(sheet, Box(0, 436, 640, 44), Rgb(22, 18, 36));
}

void PaintViaduct(Sheet& sheet) {
  Paint(sheet, Box(0, kViaduct, 640, 10), kSilhouette);
  // Spans every 80 px starting at -20 overrun both edges; each outline cuts a curved opening from
  // x+68 back to x+12, leaving piers 24 px wide where spans meet.
  for (double x = -20; x < 660; x += 80) {  // the piers between the arches
    Shape arch = {{x, kViaduct + 10}, {x + 80, kViaduct + 10}, {x + 80, 480}};
    const std::vector<Vec> opening =
        Curve({x + 68, 480}, {x + 40, kViaduct + 2}, {x + 12, 480}, 16);
    arch.insert(arch.end(), opening.begin(), opening.end());
    arch.push_back({x, 480});
    Paint(sheet, arch, kSilhouette);
  }
  // The train: four cars with lit windows and a headlight.
  for (int car = 0; car < 4; ++car) {
    // Cars 88 px long on a 92 px stride span x 70 to 434; each gets seven 8 px windows.
    const double left = 70 + car * 92;
    Paint(sheet, RoundBox(left, kViaduct - 26, 88, 26, 4), Rgb(36, 30, 54));
    for (double x = left + 6; x < left + 82; x += 12)
      Paint(sheet, Box(x, kViaduct - 20, 8, 8), Rgb(255, 222, 150));
    AddGlow(sheet, {left + 44, kViaduct - 16}, 60, 16, Rgb(255, 180, 100), 0.3);
  }
  // Headlight just beyond the front car's end at 434.
  AddGlow(sheet, {440, kViaduct - 10}, 40, Rgb(255, 240, 200), 0.6);
  // A railing 44 rows above the deck, with posts every 120 px.
  Paint(sheet, Stroke({0, kViaduct - 44}, {640, kViaduct - 44}, 0.8), kSilhouette);
  for (double x = 30; x < 640; x += 120) Paint(sheet, Box(x, kViaduct - 50, 3, 50), kSilhouette);
}

void PaintTitleText(Sheet& sheet) {
  constexpr const char* kTitle = "たそがれ駅から";
  AddGlow(sheet, {320, 176}, 300, 70, Rgb(255, 170, 120), 0.3);
  const Lettering shadow{.height = 56, .colour = Rgb(24, 18, 50), .bold = true};
  // Eight copies offset 2.5 px at 45° steps (0.7854 rad, about π/4) form a dark outline before the
  // light title is drawn on top.
  for (int i = 0; i < 8; ++i) {
    const double angle = i * 0.7854;
    LetterCentred(sheet, 320 + 2.5 * std::cos(angle), 148 + 2.5 * std::sin(angle), kTitle, shadow);
  }
  LetterCentred(sheet, 320, 148, kTitle,
                {.height = 56, .colour = Rgb(255, 246, 232), .bold = true});
  const Lettering small{.height = 16, .colour = Rgb(250, 214, 180), .bold = true};
  LetterCentred(sheet, 320, 220, "― ちいさな町の、ある一日 ―", small);
  // A 240 px rule between the subtitle and the engine name.
  Paint(sheet, Box(200, 252, 240, 1), Rgb(230, 190, 170));
  LetterCentred(sheet, 320, 262, "tipengine demo", {.height = 20, .colour = Rgb(240, 220, 210)});
}

}  // namespace

gfx::Bitmap PaintTitle() {
  // Painted back to front: sky, town, viaduct with its train, then the text over everything before
  // the vignette.
  Sheet sheet = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  PaintSky(sheet);
  PaintTown(sheet);
  PaintViaduct(sheet);
  PaintTitleText(sheet);
  Vignette(sheet, 0.3);
  return Finish(sheet);
}

}  // namespace demo
