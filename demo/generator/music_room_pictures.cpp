// The music room's pictures: the room (OM_MUSIC), the turntable in four frames and a second
// set of four in other colours (OM_MUS_A), the control panel in its normal, pointed-at and lit
// looks side by side (OM_MUS_B), and the track list in four pages (OM_MUS_L). The places are
// the ones the engine draws and hit-tests them at.
#include <array>
#include <cmath>
#include <cstdio>

#include "colour.h"
#include "frame_style.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"
#include "texture.h"

namespace demo {

namespace {
// The turntable sheet stacks eight frames of kFrameWidth by kFrameHeight (416 by 1680 in all), and
// the panel sheet puts three 100 by 189 looks side by side (300 wide).
constexpr int kFrameWidth = 416, kFrameHeight = 210, kPanelWidth = 100, kPanelHeight = 189;
// Each page holds ten rows, the last ending at 34 + 28 * 4 + 26 = 172, inside the 180 height; four
// pages stack to 720.
constexpr int kPageWidth = 620, kPageHeight = 180;
constexpr uint32_t kNight = Rgb(16, 20, 44), kDusk = Rgb(44, 40, 86);
// Forty entries, one for each of four pages of ten tracks; track t shows the number kBgm[t - 1].
constexpr std::array<int, 40> kBgm = {1,  2,  3,  4,  6,  7,  9,  10, 12, 13, 16, 17, 18, 19,
                                      23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 40, 41,
                                      42, 43, 44, 46, 50, 51, 52, 53, 54, 55, 56, 58};

// Coordinates are relative to one panel look; PaintPanel shifts them right by look * kPanelWidth.
struct Button {
  double x, y, w, h;  // in the panel
  const char* label;
};
// The last button ends at 146 + 43 = 189, which is kPanelHeight, and the middle pair spans 0 to 44
// and 56 to 100, so the buttons fill the 100-wide panel.
constexpr std::array<Button, 5> kButtons = {{{4, 0, 92, 43, "再生"},
                                             {0, 50, 44, 43, "前"},
                                             {56, 50, 44, 43, "次"},
                                             {28, 95, 44, 43, "■"},
                                             {4, 146, 92, 43, "もどる"}}};

// A gradient from kDusk at the top to kNight at y 480, the title and help text, then three dark
// plates.
gfx::Bitmap PaintRoom() {
  Sheet sheet = NewSheet(640, 480, kNight);
  const std::array<Stop, 2> sky = {{{0, kDusk}, {480, kNight}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  LetterCentred(sheet, 320, 24, "音楽室", {.height = 20, .colour = kPaleText, .bold = true});
  LetterCentred(sheet, 320, 52, "曲をクリック・↑再生 ↓停止 ←→前後・右クリックで戻る",
                {.height = 12, .colour = Rgb(190, 190, 220)});
  PaintPlate(sheet, 36, 70, 118, 207, 8, Rgb(22, 26, 54));
  PaintPlate(sheet, 196, 70, 432, 226, 8, Rgb(22, 26, 54));
  PaintPlate(sheet, 2, 285, 636, 194, 8, Rgb(22, 26, 54));
  return Finish(sheet);
}

// One turntable frame: `arm` 0 at rest, 1 on its way, 2 on the record; `turn` the label's
// angle while playing.
void PaintTurntable(Sheet& sheet, double top, uint32_t plinth, uint32_t record, int arm, double turn) {
  // The plinth is inset 8 pixels on every side of its frame.
  Paint(sheet, RoundBox(8, top + 8, kFrameWidth - 16, kFrameHeight - 16, 10), plinth);
  Paint(sheet, Ellipse(150, top + 105, 92, 92), Rgb(30, 30, 34));
  Paint(sheet, Ellipse(150, top + 105, 86, 86), record);
  // Rings at radii 76, 67, 58 and 49, each painted over the last; darkness 0.15 + (r - 40) / 400
  // runs from 0.24 outside to about 0.17 inside.
  for (double r = 76; r > 40; r -= 9) Paint(sheet, Ellipse(150, top + 105, r, r), Darker(record, 0.15 + (r - 40) / 400));
  Paint(sheet, Ellipse(150, top + 105, 30, 30), Rgb(214, 80, 60));
  // The mark sits 20 pixels from the label's centre; y grows downward, so a larger turn moves it
  // clockwise on screen.
  const Vec mark{150 + 20 * std::cos(turn), top + 105 + 20 * std::sin(turn)};
  Paint(sheet, Ellipse(mark.x, mark.y, 5, 5), Rgb(250, 230, 200));
  Paint(sheet, Ellipse(150, top + 105, 3, 3), Rgb(200, 200, 200));
  const Vec pivot{330, top + 40};
  // arm indexes this array directly, so it must be 0, 1 or 2.
  const std::array<Vec, 3> tips = {{{340, top + 180}, {290, top + 170}, {215, top + 150}}};
  Paint(sheet, Ellipse(pivot.x, pivot.y, 16, 16), Rgb(180, 180, 190));
  Paint(sheet, Stroke(pivot, tips[arm], 5), Rgb(210, 210, 220));
  Paint(sheet, Box(tips[arm].x - 7, tips[arm].y - 4, 14, 12), Rgb(90, 90, 100));
  LetterCentred(sheet, 330, top + 120, arm == 2 ? "PLAY" : "STOP", {.height = 16, .colour = Lighter(plinth, 0.6), .bold = true});
}

// Set 0 fills frames 0 to 3 (top 0) and set 1 fills frames 4 to 7 (top 840).
gfx::Bitmap PaintTurntables() {
  Sheet sheet = NewSheet(kFrameWidth, 8 * kFrameHeight, kNight);
  const std::array<std::array<uint32_t, 2>, 2> sets = {{{Rgb(120, 76, 40), Rgb(24, 24, 28)},
                                                        {Rgb(150, 156, 170), Rgb(40, 30, 60)}}};
  for (int set = 0; set < 2; ++set) {
    const double top = set * 4 * kFrameHeight;
    const auto [plinth, record] = sets[set];
    // The two frames without the arm on the record share the mark at -1.6; the two playing frames
    // put it at 0.4 and 2.5, so showing them in turn makes the label spin.
    PaintTurntable(sheet, top, plinth, record, 0, -1.6);
    PaintTurntable(sheet, top + kFrameHeight, plinth, record, 1, -1.6);
    PaintTurntable(sheet, top + 2 * kFrameHeight, plinth, record, 2, 0.4);
    PaintTurntable(sheet, top + 3 * kFrameHeight, plinth, record, 2, 2.5);
  }
  return Finish(sheet);
}

// Look 0 normal, 1 pointed at, 2 lit.
void PaintPanel(Sheet& sheet, int look) {
  // Looks 0, 1 and 2 start at x 0, 100 and 200.
  const double left = look * kPanelWidth;
  Paint(sheet, Box(left, 0, kPanelWidth, kPanelHeight), Rgb(22, 26, 54));
  // Both colour arrays are indexed by look, which must be 0, 1 or 2.
  const uint32_t faces[] = {kDeepBlue, kHighlight, Rgb(120, 210, 150)};
  const uint32_t texts[] = {kPaleText, kHighlightText, Rgb(20, 60, 30)};
  for (const Button& b : kButtons) {
    Paint(sheet, RoundBox(left + b.x, b.y, b.w, b.h, 6), kRim);
    Paint(sheet, RoundBox(left + b.x + 2, b.y + 2, b.w - 4, b.h - 4, 5), faces[look]);
    // Centres 16-high text in a 43-high button: b.y + 13.5.
    LetterCentred(sheet, left + b.x + b.w / 2, b.y + (b.h - 16) / 2, b.label, {.height = 16, .colour = texts[look], .bold = true});
  }
}

gfx::Bitmap PaintPanels() {
  Sheet sheet = NewSheet(3 * kPanelWidth, kPanelHeight, kNight);
  for (int look = 0; look < 3; ++look) PaintPanel(sheet, look);
  return Finish(sheet);
}

void PaintPage(Sheet& sheet, int page) {
  const double top = page * kPageHeight;
  Paint(sheet, Box(0, top, kPageWidth, kPageHeight), Rgb(22, 26, 54));
  for (int tab = 0; tab < 4; ++tab) {
    const bool shown = tab == page;
    // Tabs sit at x 33, 63, 93 and 123, 28 wide and 30 apart; only the tab whose number matches
    // the page is highlighted.
    Paint(sheet, RoundBox(32 + 30 * tab + 1, top + 1, 28, 24, 4), shown ? kHighlight : kDeepBlue);
    char label[4];
    // tab + 1 is 1 to 4, well inside the four-byte buffer.
    std::snprintf(label, sizeof label, "%d", tab + 1);
    LetterCentred(sheet, 32 + 30 * tab + 15, top + 5, label, {.height = 16, .colour = shown ? kHighlightText : kPaleText, .bold = true});
  }
  Letter(sheet, 160, top + 8, "ページ", {.height = 12, .colour = Rgb(190, 190, 220)});
  for (int k = 0; k < 10; ++k) {
    const int track = page * 10 + k + 1;
    // Entries 0 to 4 fill the left column at x 8 and entries 5 to 9 the right at x 313; both
    // 299-wide rows end inside the 620 width (307 and 612).
    const double x = k < 5 ? 8 : 313, y = top + 34 + 28 * (k % 5);
    Paint(sheet, Box(x, y, 299, 26), k % 2 ? Rgb(34, 40, 80) : Rgb(40, 48, 96));
    char line[64];
    // track runs 1 to 40, so the index stays inside kBgm; page 1, k 2 gives track 13 and kBgm[12]
    // = 18, printed as "13  ＢＧＭ 18".
    std::snprintf(line, sizeof line, "%02d  ＢＧＭ %02d", track, kBgm[track - 1]);
    Letter(sheet, x + 10, y + 5, line, {.height = 16, .colour = kPaleText});
  }
}

gfx::Bitmap PaintTrackList() {
  Sheet sheet = NewSheet(kPageWidth, 4 * kPageHeight, kNight);
  for (int page = 0; page < 4; ++page) PaintPage(sheet, page);
  return Finish(sheet);
}
}  // namespace

// All four pictures are stored under GRPH as 24-bit BMPs.
void MakeMusicRoom(GameFiles& files) {
  AddPicture(files, "GRPH", "OM_MUSIC", PaintRoom(), Storage::Bmp24);
  AddPicture(files, "GRPH", "OM_MUS_A", PaintTurntables(), Storage::Bmp24);
  AddPicture(files, "GRPH", "OM_MUS_B", PaintPanels(), Storage::Bmp24);
  AddPicture(files, "GRPH", "OM_MUS_L", PaintTrackList(), Storage::Bmp24);
}

}  // namespace demo
