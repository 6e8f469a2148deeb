// The date and place plates. The engine draws the day and the place into copies of these
// pictures in 20-pixel text, centred in a field 140 pixels wide: DAYTIME2 (the date on
// backgrounds, text at (17, 16)) and DAYTIME3 (the place on backgrounds, text at (17, 18)) are
// keyed on their top-left pixel and put at (15, 15) and (452, 13); DAYTIME1 serves for both
// plates on maps, drawn opaque at (30, 30) and (450, 30), its text at (10, 10).
#include <array>

#include "colour.h"
#include "frame_style.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {

gfx::Bitmap PaintBackgroundPlate(int height, uint32_t accent) {
  Sheet sheet = NewSheet(176, height, kKeyColour);
  PaintShadedPlate(sheet, 2, 2, 172, height - 4, 9, Rgb(50, 60, 112), Rgb(24, 28, 60));
  Paint(sheet, Box(12, height - 9.0, 152, 1.5), accent);
  for (const double x : {8.0, 168.0}) Paint(sheet, Ellipse(x, height / 2.0, 2, 2), accent);
  return FinishKeyed(sheet);
}

gfx::Bitmap PaintMapPlate() {
  Sheet sheet = NewSheet(160, 40, kRim);
  Paint(sheet, Box(1.5, 1.5, 157, 37), Rgb(24, 26, 44));
  Paint(sheet, Box(3, 3, 154, 34), kGold);
  const std::array<Stop, 2> inside = {{{4, Rgb(50, 60, 112)}, {36, Rgb(24, 28, 60)}}};
  PaintGradient(sheet, AreaOf(sheet, Box(4, 4, 152, 32)), inside);
  return Finish(sheet);
}

}  // namespace

void MakePlates(GameFiles& files) {
  AddPicture(files, "DATA", "DAYTIME1", PaintMapPlate(), Storage::Bmp24);
  AddPicture(files, "DATA", "DAYTIME2", PaintBackgroundPlate(52, kGold), Storage::Bmp24);
  AddPicture(files, "DATA", "DAYTIME3", PaintBackgroundPlate(56, Rgb(150, 200, 170)),
             Storage::Bmp24);
}

}  // namespace demo
