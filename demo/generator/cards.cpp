// The card game's pictures: CARDPICT, thirteen cards of each suit in rows of 70 x 110 with the
// back and the two jokers in the column at x = 910, and the green table the cards lie on,
// marked where the deck and the six places are.
#include <array>
#include <string>

#include "colour.h"
#include "frame_style.h"
#include "lettering.h"
#include "makers.h"
#include "paint.h"

namespace demo {

namespace {
// Card (number, suit) sits at (number * 70, suit * 110). The 13 ranks fill x 0..909, and the
// column at x 910 holds the back and the jokers, which gives the 980 x 440 sheet.
constexpr int kCardWidth = 70, kCardHeight = 110;
constexpr uint32_t kFelt = Rgb(24, 96, 60), kFeltDark = Rgb(12, 60, 36);
constexpr uint32_t kPaper = Rgb(252, 250, 242), kRed = Rgb(200, 30, 40), kInk = Rgb(24, 24, 32);

// Indexed by card number 0..12; numbers 10 to 12 (J, Q, K) also get the gold bar in PaintFace.
constexpr std::array<const char*, 13> kRanks = {"A", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};

// A suit's mark of size s (its height) centred on (x, y): 0 spade, 1 heart, 2 diamond, 3 club.
void PaintSuit(Sheet& sheet, int suit, double x, double y, double s, uint32_t ink) {
  // Lobe radius is about a quarter of the mark's height; s = 32 gives r ≈ 8.3.
  const double r = s * 0.26;
  // Heart lobes sit above the centre with the point down. Spade is the heart turned over (lobes
  // below, point at y - s/2) plus a stem. Any suit other than 0, 1 and 2 gets the club.
  switch (suit) {
    case 1:
      Paint(sheet, Ellipse(x - r * 0.95, y - s * 0.15, r, r), ink);
      Paint(sheet, Ellipse(x + r * 0.95, y - s * 0.15, r, r), ink);
      // The triangle reaches 1.9r each side, nearly the lobes' outer edges at 0.95r + r, so the
      // lobes and point join without a notch.
      Paint(sheet, Shape{{x - r * 1.9, y - s * 0.08}, {x + r * 1.9, y - s * 0.08}, {x, y + s * 0.5}}, ink);
      break;
    case 2:
      Paint(sheet, Shape{{x, y - s * 0.5}, {x + s * 0.36, y}, {x, y + s * 0.5}, {x - s * 0.36, y}}, ink);
      break;
    case 0:
      Paint(sheet, Ellipse(x - r * 0.95, y + s * 0.08, r, r), ink);
      Paint(sheet, Ellipse(x + r * 0.95, y + s * 0.08, r, r), ink);
      Paint(sheet, Shape{{x - r * 1.9, y + s * 0.02}, {x + r * 1.9, y + s * 0.02}, {x, y - s * 0.5}}, ink);
      Paint(sheet, Shape{{x, y + s * 0.1}, {x + s * 0.14, y + s * 0.5}, {x - s * 0.14, y + s * 0.5}}, ink);
      break;
    default:
      Paint(sheet, Ellipse(x, y - s * 0.22, r, r), ink);
      Paint(sheet, Ellipse(x - r * 1.05, y + s * 0.08, r, r), ink);
      Paint(sheet, Ellipse(x + r * 1.05, y + s * 0.08, r, r), ink);
      Paint(sheet, Shape{{x, y}, {x + s * 0.14, y + s * 0.5}, {x - s * 0.14, y + s * 0.5}}, ink);
      break;
  }
}

// A grey rounded border inset one pixel, then the face inset two, so the cell's outermost ring
// keeps the sheet's background.
void PaintBlank(Sheet& sheet, double x, double y, uint32_t face) {
  Paint(sheet, RoundBox(x + 1, y + 1, kCardWidth - 2, kCardHeight - 2, 6), Rgb(120, 120, 120));
  Paint(sheet, RoundBox(x + 2, y + 2, kCardWidth - 4, kCardHeight - 4, 5), face);
}

// Suits 1 and 2 (heart, diamond) are red, the others ink. For example, number 11 of suit 2 lands
// at (770, 220).
void PaintFace(Sheet& sheet, int number, int suit) {
  const double x = number * kCardWidth, y = suit * kCardHeight;
  PaintBlank(sheet, x, y, kPaper);
  const uint32_t ink = suit == 1 || suit == 2 ? kRed : kInk;
  Letter(sheet, x + 6, y + 5, kRanks[number], {.height = 16, .colour = ink, .bold = true});
  PaintSuit(sheet, suit, x + 13, y + 30, 12, ink);
  PaintSuit(sheet, suit, x + kCardWidth / 2.0, y + 60, 32, ink);
  if (number >= 10) Paint(sheet, Box(x + 12, y + 84, kCardWidth - 24, 2), kGold);
}

void PaintBack(Sheet& sheet, double x, double y) {
  PaintBlank(sheet, x, y, Rgb(40, 52, 120));
  // Stripes every 8 rows at d = 8, 16, ..., 96 give twelve lines inside the card, with the gold
  // disc drawn over them.
  for (double d = 8; d < kCardHeight - 8; d += 8)
    Paint(sheet, Box(x + 8, y + d, kCardWidth - 16, 1.5), Rgb(80, 96, 170));
  Paint(sheet, Ellipse(x + kCardWidth / 2.0, y + kCardHeight / 2.0, 16, 16), kGold);
}

void PaintJoker(Sheet& sheet, double x, double y, uint32_t ink) {
  PaintBlank(sheet, x, y, kPaper);
  LetterCentred(sheet, x + kCardWidth / 2.0, y + 44, "★", {.height = 24, .colour = ink});
  for (int i = 0; i < 5; ++i)
    Letter(sheet, x + 6, y + 6 + 16 * i, std::string(1, "JOKER"[i]), {.height = 12, .colour = ink, .bold = true});
}

gfx::Bitmap PaintCards() {
  // The dark felt fills the one cell not painted, the last column's bottom row at (910, 330).
  Sheet sheet = NewSheet(980, 440, kFeltDark);
  for (int suit = 0; suit < 4; ++suit)
    for (int number = 0; number < 13; ++number) PaintFace(sheet, number, suit);
  // Back in row 0 and jokers in rows 1 and 2 of the last column, so every card cell keeps the same
  // 70 x 110 grid.
  PaintBack(sheet, 910, 0);
  PaintJoker(sheet, 910, kCardHeight, kInk);
  PaintJoker(sheet, 910, 2 * kCardHeight, kRed);
  return Finish(sheet);
}

gfx::Bitmap PaintTable() {
  Sheet sheet = NewSheet(640, 480, kFelt);
  // Stop positions are rows: dark at top and bottom, lightest at row 240, the table's middle.
  const std::array<Stop, 3> light = {{{0, kFeltDark}, {240, kFelt}, {480, kFeltDark}}};
  PaintGradient(sheet, WholeSheet(sheet), light);
  // Each pair is a card's top-left corner. The first, (205, 185), is the deck, centred over the
  // label at (240, 300). Three places lie in the top row at y 10 and three in the bottom row at y
  // 360.
  const std::array<std::array<int, 2>, 7> places = {{{205, 185}, {400, 10}, {205, 10}, {10, 10},
                                                     {10, 360}, {205, 360}, {400, 360}}};
  for (const auto& [x, y] : places) {
    // Each outline is 3 pixels larger than a card on every side and is only blended at 15%, so it
    // shows as a faint light frame.
    const Shape outline = RoundBox(x - 3, y - 3, kCardWidth + 6, kCardHeight + 6, 8);
    Blend(sheet, outline, Rgb(200, 230, 200), 0.15);
  }
  // Both side labels sit at x 560, right of the rightmost places (which end at x 470), level with
  // the top row and the bottom row.
  LetterCentred(sheet, 560, 56, "あいて", {.height = 20, .colour = Rgb(220, 240, 220), .bold = true});
  LetterCentred(sheet, 560, 404, "あなた", {.height = 20, .colour = Rgb(220, 240, 220), .bold = true});
  LetterCentred(sheet, 240, 300, "山札", {.height = 12, .colour = Rgb(180, 220, 190)});
  return Finish(sheet);
}
}  // namespace

// The card sheet goes to DATA and the table to GRPH, both as loose 24-bit BMP.
void MakeCards(GameFiles& files) {
  AddPicture(files, "DATA", "CARDPICT", PaintCards(), Storage::Bmp24);
  AddPicture(files, "GRPH", "CARDTBL", PaintTable(), Storage::Bmp24);
}

}  // namespace demo
