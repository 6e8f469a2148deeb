// The choice sheet for select_area and cg_parts: the demo's choices, each in its normal look
// (put on the scene with cg_parts and a part of the sheet) and its highlighted look (the
// reaction piece of select_area style 7), and the message window's two buttons highlighted.
#include <array>

#include "colour.h"
#include "frame_style.h"
#include "layout.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {

constexpr std::array<const char*, 5> kChoices = {"神社へ行ってみる", "商店街を歩く",
                                                 "まっすぐ家に帰る", "はい", "いいえ"};

void PaintChoice(Sheet& sheet, double y, const char* text, bool highlighted) {
  const double x = highlighted ? kChoiceWidth : 0;
  if (highlighted) {
    PaintShadedPlate(sheet, x + 2, y + 2, kChoiceWidth - 4, kChoiceHeight - 4, 8,
                     Rgb(255, 236, 170), Rgb(232, 164, 84));
    Paint(sheet, Shape{{x + 16, y + 13}, {x + 26, y + 20}, {x + 16, y + 27}}, kHighlightText);
  } else {
    PaintShadedPlate(sheet, x + 2, y + 2, kChoiceWidth - 4, kChoiceHeight - 4, 8, Rgb(54, 64, 116),
                     kDeepBlue);
  }
  LetterCentred(sheet, x + kChoiceWidth / 2.0, y + 11, text,
                {.height = 18, .colour = highlighted ? kHighlightText : kPaleText, .bold = true});
}

gfx::Rect PlacedAt(const gfx::Rect& r, int x, int y) {
  return {x, y, x + r.width(), y + r.height()};
}

gfx::Bitmap PaintChoiceSheet() {
  Sheet sheet = NewSheet(2 * kChoiceWidth, kButtonRowY + kSkipTab.height(), kKeyColour);
  for (size_t i = 0; i < kChoices.size(); ++i)
    for (const bool highlighted : {false, true})
      PaintChoice(sheet, static_cast<double>(i * kChoiceHeight), kChoices[i], highlighted);
  // The frame's buttons: skip and system normal, then both highlighted; the plates run off the
  // sheet's bottom edge just as they run under the window in the frame.
  const int w = kSkipTab.width();
  PaintTabButton(sheet, PlacedAt(kSkipTab, 0, kButtonRowY), "スキップ", false);
  PaintTabButton(sheet, PlacedAt(kSystemTab, w, kButtonRowY), "システム", false);
  PaintTabButton(sheet, PlacedAt(kSkipTab, 2 * w, kButtonRowY), "スキップ", true);
  PaintTabButton(sheet, PlacedAt(kSystemTab, 3 * w, kButtonRowY), "システム", true);
  return FinishKeyed(sheet);
}

}  // namespace

void MakeChoices(GameFiles& files) {
  AddPicture(files, "DATA", "SELECT", PaintChoiceSheet(), Storage::Bmp24);
}

}  // namespace demo
