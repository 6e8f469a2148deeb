// The message window's frame for cg_frame: a rimmed window whose inside is the shadow colour
// (drawn with a percent below 100 it darkens the scene behind the text, so the window looks
// see-through), with the skip and system buttons standing on its top edge. A second frame adds
// a name tab on the left for the speaker's name.
#include "colour.h"
#include "frame_style.h"
#include "layout.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {
gfx::Bitmap PaintFrame(bool name_tab) {
  Sheet sheet = NewSheet(kFrameWidth, kFrameHeight, kKeyColour);
  if (name_tab)
    PaintPlate(sheet, kNameTab.left, kNameTab.top, kNameTab.width(), kNameTab.height() + 12, 6,
               kShadowColour);
  PaintTabButton(sheet, kSkipTab, "スキップ", false);
  PaintTabButton(sheet, kSystemTab, "システム", false);
  PaintPlate(sheet, 0, kFrameBoxTop, kFrameWidth, kFrameHeight - kFrameBoxTop, 10, kShadowColour);
  if (name_tab)  // the tab opens into the window
    Paint(sheet, Box(kNameTab.left + 4, kFrameBoxTop, kNameTab.width() - 8, 6), kShadowColour);
  const double middle = (kFrameBoxTop + kFrameHeight) / 2.0;
  for (const double x : {3.0, kFrameWidth - 3.0})  // gold studs on the rim at both ends
    Paint(sheet, Shape{{x, middle - 6}, {x + 3, middle}, {x, middle + 6}, {x - 3, middle}}, kGold);
  return FinishKeyed(sheet);
}

}  // namespace

void MakeMessageWindow(GameFiles& files) {
  AddPicture(files, "DATA", "MSGWAKU", PaintFrame(false), Storage::Bmp24);
  AddPicture(files, "DATA", "MSGWAKUN", PaintFrame(true), Storage::Bmp24);
}

}  // namespace demo
