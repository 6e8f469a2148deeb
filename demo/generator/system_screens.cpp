// The pictures of the engine's own screens: the save and load screens with their row plates,
// the system panel with its buttons in three looks, the yes/no panel, and the config screen
// with its options in the unselected look and, in a second picture, the selected look. The
// places are the ones the engine puts its rows, buttons and options at.
#include <array>

#include "colour.h"
#include "frame_style.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {
// Colours of the backdrop gradient: kDusk at the top and kNight at the bottom, which is also the
// fill of the full screens.
constexpr uint32_t kNight = Rgb(16, 20, 44), kDusk = Rgb(44, 40, 86);

// Slot screen rows: 466x18 at (87, 105 + 23 i), i = 1 ... 14.
constexpr int kRowX = 87, kRowWidth = 466, kRowHeight = 18;
// Row 1 starts at y 128 and row 14 at y 427, so the last row ends at y 445.
int RowY(int i) { return 105 + 23 * i; }

// The system panel's buttons: 160x36 at (15, 21 + 36 i) of each 190-wide look.
constexpr int kPanelWidth = 190, kPanelHeight = 186;
// Four buttons stacked from y 21 end at y 165, inside the 186-high panel.
constexpr int kButtonX = 15, kButtonTop = 21, kButtonWidth = 160, kButtonHeight = 36;
// The yes/no panel: 156x94, buttons of 120x36 at (18, 11 + 36 i).
constexpr int kQuestionWidth = 156, kQuestionHeight = 94;
// Answer buttons use kButtonHeight, so yes sits at y 11 and no at y 47, ending at 83 of the 94.
constexpr int kAnswerX = 18, kAnswerTop = 11, kAnswerWidth = 120;
// Config options: 88x27 at x 342 and 434, y 123 + 48 r.
constexpr int kOptionsLeft = 342, kOptionsTop = 123, kOptionWidth = 88, kOptionHeight = 27;
// Rows r = 0 to 5 put the options at y 123 through y 363.
constexpr int kRightColumn = 434, kOptionStep = 48;

void PaintBackdrop(Sheet& sheet, const char* title) {
  const std::array<Stop, 2> sky = {{{0, kDusk}, {480, kNight}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  // The modular steps spread the 40 stars over x 13 to 632 and y 8 to 97 without a random source,
  // so every run draws the same sky.
  for (int i = 0; i < 40; ++i)  // a few faint stars
    Paint(sheet, Ellipse(13 + (i * 151) % 620, 8 + (i * 97) % 90, 0.8, 0.8), Rgb(200, 200, 230));
  LetterCentred(sheet, 320, 48, title, {.height = 20, .colour = kPaleText, .bold = true});
  // A 200-wide gold rule centred under the title, from x 220 to x 420.
  Paint(sheet, Box(220, 76, 200, 1.5), kGold);
}

gfx::Bitmap PaintSlotScreen(const char* title) {
  Sheet sheet = NewSheet(640, 480, kNight);
  PaintBackdrop(sheet, title);
  // The plate runs from 14 above row 1 (y 114) to 14 below the bottom of row 14 (y 459), with 16
  // pixels of margin on each side of the rows.
  PaintPlate(sheet, kRowX - 16, RowY(1) - 14, kRowWidth + 32, 23 * 13 + kRowHeight + 28, 10, Rgb(22, 26, 54));
  for (int i = 1; i <= 14; ++i) {
    // A divider 1.5 below each row, with centred dots as the row's placeholder text.
    Paint(sheet, Box(kRowX, RowY(i) + kRowHeight + 1.5, kRowWidth, 1), Rgb(60, 66, 110));
    LetterCentred(sheet, kRowX + kRowWidth / 2.0, RowY(i) + 3, "・・・", {.height = 12, .colour = Rgb(80, 86, 130)});
  }
  LetterCentred(sheet, 320, 464, "右クリック・Escで戻る", {.height = 12, .colour = Rgb(170, 170, 200)});
  return Finish(sheet);
}

// The same size as one slot row, with a 3-pixel gold bar at its left.
gfx::Bitmap PaintRowPlate() {
  Sheet sheet = NewSheet(kRowWidth, kRowHeight, Rgb(40, 48, 96));
  const std::array<Stop, 2> band = {{{0, Rgb(62, 72, 132)}, {kRowHeight, Rgb(30, 36, 76)}}};
  PaintGradient(sheet, WholeSheet(sheet), band);
  Paint(sheet, Box(0, 0, 3, kRowHeight), kGold);
  return Finish(sheet);
}

enum class Look { Normal, Hover, Pressed };

// Every look paints the plate inset by 1 pixel on each side; only the plate colours change from
// look to look.
void PaintButton(Sheet& sheet, double x, double y, double w, double h, const char* label, Look look) {
  switch (look) {
    case Look::Normal: PaintShadedPlate(sheet, x + 1, y + 1, w - 2, h - 2, 7, Rgb(58, 68, 124), kDeepBlue); break;
    case Look::Hover: PaintShadedPlate(sheet, x + 1, y + 1, w - 2, h - 2, 7, Rgb(255, 236, 170), Rgb(230, 160, 80)); break;
    case Look::Pressed: PaintShadedPlate(sheet, x + 1, y + 1, w - 2, h - 2, 7, Rgb(200, 130, 60), Rgb(150, 90, 40)); break;
  }
  const uint32_t colour = look == Look::Normal ? kPaleText : kHighlightText;
  // The 16-high label is centred in the button's height: in a 36-high button it starts 10 down, or
  // 11 when pressed, so a pressed label sits one pixel lower.
  LetterCentred(sheet, x + w / 2.0, y + (h - 16) / 2.0 + (look == Look::Pressed ? 1 : 0), label,
                {.height = 16, .colour = colour, .bold = true});
}

gfx::Bitmap PaintSystemPanel() {
  constexpr std::array<const char*, 4> kLabels = {"設定", "ロード", "タイトルへ", "終了"};
  // The three looks lie side by side, 570 wide in all; everything outside the plates is left in
  // kKeyColour for FinishKeyed.
  Sheet sheet = NewSheet(3 * kPanelWidth, kPanelHeight, kKeyColour);
  // Each look lies on its own copy of the panel, so that a button's corners show the panel.
  for (int look = 0; look < 3; ++look)
    PaintPlate(sheet, 2 + kPanelWidth * look, 2, kPanelWidth - 4, kPanelHeight - 4, 12, Rgb(24, 28, 60));
  // The look index is cast to Look, so Normal, Hover and Pressed must keep that order; button i of
  // look L sits at x 15 + 190 L and y 21 + 36 i.
  for (int look = 0; look < 3; ++look)
    for (int i = 0; i < 4; ++i)
      PaintButton(sheet, kButtonX + kPanelWidth * look, kButtonTop + kButtonHeight * i, kButtonWidth, kButtonHeight,
                  kLabels[static_cast<size_t>(i)], static_cast<Look>(look));
  return FinishKeyed(sheet);
}

gfx::Bitmap PaintQuestionPanel() {
  // Two copies, 312 wide: Normal on the left and Hover on the right.
  Sheet sheet = NewSheet(2 * kQuestionWidth, kQuestionHeight, kKeyColour);
  for (int look = 0; look < 2; ++look)
    PaintPlate(sheet, 2 + kQuestionWidth * look, 2, kQuestionWidth - 4, kQuestionHeight - 4, 10, Rgb(24, 28, 60));
  for (int look = 0; look < 2; ++look)
    for (int i = 0; i < 2; ++i)
      PaintButton(sheet, kAnswerX + kQuestionWidth * look, kAnswerTop + kButtonHeight * i, kAnswerWidth, kButtonHeight,
                  i == 0 ? "はい" : "いいえ", look == 0 ? Look::Normal : Look::Hover);
  return FinishKeyed(sheet);
}

struct ConfigRow {
  const char* name;
  const char* left;
  const char* right;
};
// The rows are in screen order from the top; each row's left text goes in the column at x 342 and
// its right text in the column at x 434.
constexpr std::array<ConfigRow, 6> kConfigRows = {{{"画面モード", "ウィンドウ", "全画面"},
                                                   {"移動カーソル", "ＯＮ", "ＯＦＦ"},
                                                   {"日付・場所表示", "ＯＮ", "ＯＦＦ"},
                                                   {"音声", "ＯＮ", "ＯＦＦ"},
                                                   {"ＢＧＭ", "ＯＮ", "ＯＦＦ"},
                                                   {"効果音", "ＯＮ", "ＯＦＦ"}}};

void PaintOption(Sheet& sheet, double x, double y, const char* label, bool selected) {
  if (selected)
    PaintShadedPlate(sheet, x, y, kOptionWidth, kOptionHeight, 6, Rgb(255, 236, 170), Rgb(230, 160, 80));
  else
    PaintShadedPlate(sheet, x, y, kOptionWidth, kOptionHeight, 6, Rgb(46, 52, 96), Rgb(26, 30, 62));
  // The 14-high text starts 6 down in the 27-high option; selected labels are bold and in the
  // highlight colour.
  LetterCentred(sheet, x + kOptionWidth / 2.0, y + 6, label,
                {.height = 14, .colour = selected ? kHighlightText : Rgb(150, 156, 190), .bold = selected});
}

gfx::Bitmap PaintConfigScreen() {
  Sheet sheet = NewSheet(640, 480, kNight);
  PaintBackdrop(sheet, "設定");
  // The plate reaches from 22 above the first row (y 101) to 22 below the sixth option's bottom (y
  // 390), and from x 90 to x 550.
  PaintPlate(sheet, 90, kOptionsTop - 22, 460, kOptionStep * 5 + kOptionHeight + 44, 12, Rgb(22, 26, 54));
  for (size_t r = 0; r < kConfigRows.size(); ++r) {
    const double y = kOptionsTop + kOptionStep * static_cast<double>(r);
    Letter(sheet, 120, y + 5, kConfigRows[r].name, {.height = 16, .colour = kPaleText, .bold = true});
    PaintOption(sheet, kOptionsLeft, y, kConfigRows[r].left, false);
    PaintOption(sheet, kRightColumn, y, kConfigRows[r].right, false);
  }
  LetterCentred(sheet, 320, 452, "右クリック・Escで戻る", {.height = 12, .colour = Rgb(170, 170, 200)});
  return Finish(sheet);
}

// The selected look of every option, laid out as the options lie from (342, 123).
gfx::Bitmap PaintConfigSelected() {
  // 180 x 267: from the left option's x 342 to the right option's end at x 522, and from y 123 to
  // the last option's bottom at y 390.
  Sheet sheet = NewSheet(kRightColumn + kOptionWidth - kOptionsLeft, kOptionStep * 5 + kOptionHeight, kNight);
  for (size_t r = 0; r < kConfigRows.size(); ++r) {
    const double y = kOptionStep * static_cast<double>(r);
    PaintOption(sheet, 0, y, kConfigRows[r].left, true);
    // The right option's offset is 434 - 342 = 92.
    PaintOption(sheet, kRightColumn - kOptionsLeft, y, kConfigRows[r].right, true);
  }
  return Finish(sheet);
}
}  // namespace

void MakeSystemScreens(GameFiles& files) {
  AddPicture(files, "DATA", "DS_SAVE", PaintSlotScreen("セーブ"), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_LOAD", PaintSlotScreen("ロード"), Storage::Bmp24);
  // Save and load use the same row plate painting, so both names get identical pictures.
  AddPicture(files, "DATA", "DS_SAVEP", PaintRowPlate(), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_LOADP", PaintRowPlate(), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_SYST", PaintSystemPanel(), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_SYSYN", PaintQuestionPanel(), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_CNFG", PaintConfigScreen(), Storage::Bmp24);
  AddPicture(files, "DATA", "DS_CNFGP", PaintConfigSelected(), Storage::Bmp24);
}

}  // namespace demo
