// The town map: TOWNCHIP (40x40 ground chips), TOWNMASK (40x80 pieces: an object over the ground
// above, its mask below), the chip-character sheets HERO, FRIEND, NEKO and SHOPKEEP, and the
// map file TOWN.MAP with its animated pond and fountain.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "colour.h"
#include "makers.h"
#include "media/byte_order.h"
#include "paint.h"

namespace demo {

namespace {

// Pixel size of a chip, a piece and one map cell.
constexpr int kCell = 40;
// The map is 24 x 16 cells, or 960 x 640 pixels, larger than the 600 x 440 view the frame
// surrounds.
constexpr int kTownWidth = 24, kTownHeight = 16;
constexpr uint32_t kOutline = Rgb(40, 34, 30);

// Base chips.
enum Chip { kGrass, kPath, kPlaza, kWaterA, kWaterB, kWaterC, kWall, kRoof, kDoor, kShopWall, kAwning, kFlowers };
// Masked pieces.
enum Piece { kTree, kFountainA, kFountainB, kFountainC, kLamp };

void PaintGrass(Sheet& s, double x, double y) {
  Paint(s, Box(x, y, kCell, kCell), Rgb(96, 150, 70));
  for (int i = 0; i < 6; ++i)
    Paint(s, Shape{{x + 4 + i * 6, y + 30.0 + (i % 2) * 5}, {x + 6 + i * 6, y + 22.0 + (i % 3) * 3}, {x + 8 + i * 6, y + 30.0 + (i % 2) * 5}},
          Rgb(72, 128, 56));
}

// Two rows of three stones over a joint-coloured fill; the lower row is shifted left by 6.
void PaintStones(Sheet& s, double x, double y, uint32_t base, uint32_t joint) {
  Paint(s, Box(x, y, kCell, kCell), joint);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      const double sx = x + 1 + col * 13 - (row % 2) * 6, sy = y + 1 + row * 20;
      // The shifted first stone would start at x - 5, so it starts at x + 1 instead and is
      // narrowed by 6 to 6 pixels, which keeps it inside the chip.
      Paint(s, RoundBox(std::max(sx, x + 1), sy, 12 - (sx < x + 1 ? x + 1 - sx : 0), 18, 3), base);
    }
}

void PaintWater(Sheet& s, double x, double y, int phase) {
  Paint(s, Box(x, y, kCell, kCell), Rgb(52, 96, 170));
  for (int i = 0; i < 3; ++i) {
    // Each phase moves the ripples one 9-pixel step, wrapping after three, so showing WaterA,
    // WaterB and WaterC in turn shifts the ripples across the pond.
    const double wy = y + 8 + i * 12, wx = x + 4 + ((i + phase) % 3) * 9;
    Paint(s, Arc(wx + 8, wy + 4, 8, 3, 3.4, 6.0), Rgb(150, 190, 240));
  }
}

void PaintWall(Sheet& s, double x, double y, uint32_t colour) {
  Paint(s, Box(x, y, kCell, kCell), colour);
  Paint(s, Box(x, y + 36, kCell, 4), Darker(colour, 0.3));
  PaintOutlined(s, Box(x + 8, y + 8, 24, 16), Rgb(170, 200, 230), kOutline, 1.5);
}

gfx::Bitmap PaintChips() {
  Sheet s = NewSheet(8 * kCell, 2 * kCell, kBlack);
  // Chip n goes to column n % 8 and row n / 8. The twelve chips fill row 0 and four cells of row
  // 1, so kShopWall (9) lies at (40, 40); the enum order is the sheet order that the cell indices
  // in TownCell use.
  auto at = [](int chip) { return std::pair<double, double>(chip % 8 * kCell, chip / 8 * kCell); };
  for (int chip = kGrass; chip <= kFlowers; ++chip) {
    const auto [x, y] = at(chip);
    switch (chip) {
      case kGrass: PaintGrass(s, x, y); break;
      case kPath: PaintStones(s, x, y, Rgb(176, 160, 130), Rgb(130, 116, 92)); break;
      case kPlaza: PaintStones(s, x, y, Rgb(200, 196, 186), Rgb(150, 146, 140)); break;
      case kWaterA: case kWaterB: case kWaterC: PaintWater(s, x, y, chip - kWaterA); break;
      case kWall: PaintWall(s, x, y, Rgb(214, 190, 150)); break;
      case kShopWall: PaintWall(s, x, y, Rgb(196, 150, 120)); break;
      case kRoof:
        Paint(s, Box(x, y, kCell, kCell), Rgb(150, 60, 50));
        for (int i = 0; i < 4; ++i) Paint(s, Box(x, y + 9 + i * 10, kCell, 2), Rgb(110, 40, 36));
        break;
      case kDoor:
        PaintWall(s, x, y, Rgb(214, 190, 150));
        PaintOutlined(s, RoundBox(x + 10, y + 4, 20, 36, 4), Rgb(120, 80, 50), kOutline, 1.5);
        Paint(s, Ellipse(x + 25, y + 24, 2, 2), Rgb(230, 200, 90));
        break;
      case kAwning:
        for (int i = 0; i < 5; ++i) Paint(s, Box(x + i * 8, y, 8, kCell), i % 2 ? kWhite : Rgb(60, 140, 90));
        break;
      case kFlowers:
        PaintGrass(s, x, y);
        for (int i = 0; i < 5; ++i)
          Paint(s, Ellipse(x + 6 + i * 7, y + 10.0 + (i % 2) * 14, 4, 4), i % 2 ? Rgb(240, 120, 160) : Rgb(250, 220, 90));
        break;
    }
  }
  return Finish(s);
}

// The object of a piece, painted both over the ground and as the mask's black.
void PaintObject(Sheet& s, double x, double y, int piece, bool mask) {
  // The mask pass draws the same shapes in black, so the mask follows the object's outline
  // exactly.
  auto colour = [mask](uint32_t c) { return mask ? kBlack : c; };
  switch (piece) {
    case kTree:
      Paint(s, Box(x + 17, y + 24, 6, 16), colour(Rgb(110, 74, 44)));
      PaintOutlined(s, Ellipse(x + 20, y + 16, 17, 16), colour(Rgb(48, 120, 56)), colour(Rgb(30, 80, 36)), 1.5);
      break;
    case kFountainA: case kFountainB: case kFountainC: {
      PaintOutlined(s, Ellipse(x + 20, y + 30, 18, 9), colour(Rgb(170, 170, 180)), colour(kOutline), 1.5);
      Paint(s, Ellipse(x + 20, y + 29, 14, 6), colour(Rgb(70, 120, 200)));
      const double height = 10 + (piece - kFountainA) * 6;
      Paint(s, Shape{{x + 17, y + 28}, {x + 20, y + 28 - height}, {x + 23, y + 28}}, colour(Rgb(200, 230, 255)));
      break;
    }
    case kLamp:
      Paint(s, Box(x + 18, y + 10, 4, 30), colour(Rgb(50, 50, 60)));
      PaintOutlined(s, Ellipse(x + 20, y + 8, 6, 6), colour(Rgb(255, 230, 140)), colour(kOutline), 1.5);
      break;
  }
}

gfx::Bitmap PaintPieces() {
  constexpr int kPieces = 5;
  Sheet s = NewSheet(kPieces * kCell, 2 * kCell, kWhite);
  for (int piece = 0; piece < kPieces; ++piece) {
    const double x = piece * kCell;
    // The tree and the lamp stand on grass and the fountain frames on plaza stones, as they do in
    // the map.
    if (piece == kTree || piece == kLamp)
      PaintGrass(s, x, 0);
    else
      PaintStones(s, x, 0, Rgb(200, 196, 186), Rgb(150, 146, 140));
    PaintObject(s, x, 0, piece, false);
    // The second row, 40 down, repeats the object in black as its mask.
    PaintObject(s, x, kCell, piece, true);
  }
  gfx::Bitmap sheet = Finish(s);
  // Edge pixels blended between the object and white are snapped by testing the low byte against
  // 0x80.
  for (int y = kCell; y < 2 * kCell; ++y)  // the mask is black or white, nothing between
    for (int x = 0; x < sheet.width(); ++x) sheet.set_pixel(x, y, (sheet.pixel(x, y) & 0xFF) < 0x80 ? kBlack : kWhite);
  return sheet;
}

struct Look {
  uint32_t skin, hair, shirt, legs;
  // When this is set, PaintFigure draws a cat whose only colours are hair (for the shadow) and
  // shirt.
  bool cat = false;
};

// One 40x56 frame: direction 0 down, 1 up, 2 left, 3 right; step 0 standing, 1-4 walking.
void PaintFigure(Sheet& s, double x, double y, const Look& look, int direction, int step) {
  // Steps 1 and 3 lift the body by 1 pixel; step 2 moves the legs 3 pixels one way and step 4
  // moves them 3 the other way, and step 0 stands still.
  const double lift = step == 1 || step == 3 ? -1 : 0;
  const double stride = step == 2 ? 3 : step == 4 ? -3 : 0;
  if (look.cat) {
    const double head_x = direction == 2 ? 10 : direction == 3 ? 30 : 20;
    Paint(s, Ellipse(x + 20, y + 52, 12, 3), Darker(look.hair, 0.6));  // shadow
    PaintOutlined(s, Ellipse(x + 20, y + 44 + lift, 12, 7), look.shirt, kOutline, 1.2);
    PaintOutlined(s, Ellipse(x + head_x, y + 36 + lift, 7, 6), look.shirt, kOutline, 1.2);
    Paint(s, Shape{{x + head_x - 6, y + 33}, {x + head_x - 4, y + 26}, {x + head_x - 1, y + 31}}, look.shirt);
    Paint(s, Shape{{x + head_x + 1, y + 31}, {x + head_x + 4, y + 26}, {x + head_x + 6, y + 33}}, look.shirt);
    if (direction != 1) Paint(s, Ellipse(x + head_x - 2, y + 36 + lift, 1, 1.4), kOutline);
    Paint(s, Box(x + 12 + stride, y + 49, 3, 5), look.shirt);
    Paint(s, Box(x + 25 - stride, y + 49, 3, 5), look.shirt);
    return;
  }
  Paint(s, Ellipse(x + 20, y + 53, 11, 3), Rgb(60, 60, 60));  // shadow
  // The legs shift by the stride in opposite directions and shorten by its size, so at step 2 the
  // left leg runs from y 43 to 53 and the right leg from y 37 to 47.
  Paint(s, Box(x + 13, y + 40 + stride, 5, 13 - std::abs(stride)), look.legs);
  Paint(s, Box(x + 22, y + 40 - stride, 5, 13 - std::abs(stride)), look.legs);
  PaintOutlined(s, RoundBox(x + 11, y + 24 + lift, 18, 18, 4), look.shirt, kOutline, 1.2);
  PaintOutlined(s, Ellipse(x + 20, y + 15 + lift, 9, 9), look.skin, kOutline, 1.2);
  Paint(s, Arc(x + 20, y + 13 + lift, 9.5, 8, 3.14159, 6.28318), look.hair);
  if (direction == 1) Paint(s, Ellipse(x + 20, y + 15 + lift, 8, 7), look.hair);
  const double eye = direction == 2 ? -4 : direction == 3 ? 4 : 0;
  if (direction != 1) {
    Paint(s, Ellipse(x + 17 + eye, y + 16 + lift, 1.2, 1.6), kOutline);
    Paint(s, Ellipse(x + 23 + eye, y + 16 + lift, 1.2, 1.6), kOutline);
  }
}

gfx::Bitmap PaintCharacter(const Look& look) {
  // The 160 x 280 sheet holds 4 columns by 5 rows of 40 x 56 frames.
  Sheet s = NewSheet(160, 280, kKeyColour);
  // Standing frames down, up, left, right; then four walking frames each for the same order.
  constexpr int kOrder[4] = {0, 1, 2, 3};
  for (int d = 0; d < 4; ++d) {
    PaintFigure(s, d * 40.0, 0, look, kOrder[d], 0);
    for (int step = 1; step <= 4; ++step) {
      // Walking frames are numbered 4 to 19, so direction d's walk fills row d + 1. For example, d
      // 2 at step 3 is frame 14: column 2, row 3, y 168.
      const int frame = 4 + d * 4 + step - 1;
      PaintFigure(s, frame % 4 * 40.0, frame / 4 * 56.0, look, kOrder[d], step);
    }
  }
  return FinishKeyed(s);
}

// --- the map file -----------------------------------------------------------------------
constexpr uint32_t kMasked = 0x8000, kAnimated = 1u << 27, kFront = 1u << 30, kPassable = 1u << 31;
constexpr uint32_t kDoorEvent = 1;

// In a cell word the low bits hold a Chip index, a Piece index when kMasked is set, or an
// animation entry index when kAnimated is set; kFront and kPassable are flags, and bits 16 and up
// carry the door event.
uint32_t TownCell(int x, int y) {
  const bool border = x == 0 || y == 0 || x == kTownWidth - 1 || y == kTownHeight - 1;
  // The checks run in order and the first match wins: the ring of border trees comes first, so the
  // corners are trees too, and the later tests only see inner cells.
  if (border) return kMasked | kTree | kFront;
  if (y >= 1 && y <= 2 && ((x >= 2 && x <= 6) || (x >= 14 && x <= 19))) return kRoof;
  // Only the door at (4, 3) in the house wall is passable, and only it carries an event.
  if (y == 3 && x >= 2 && x <= 6) return x == 4 ? kDoor | kDoorEvent << 16 | kPassable : uint32_t{kWall};
  if (y == 3 && x >= 14 && x <= 19) return x == 16 ? uint32_t{kAwning} : uint32_t{kShopWall};
  if (y == 4 && x >= 1 && x <= 22) return kPath | kPassable;
  if ((x == 8 || x == 14) && y == 5) return kMasked | kLamp | kFront;
  // Animated entry 1 is the fountain table, the second table that TownMap writes. This test runs
  // before the plaza test, which would otherwise claim (11, 8).
  if (x == 11 && y == 8) return kAnimated | 1 | kFront;  // the fountain
  // The plaza test runs before the vertical path test, so x 11 is plaza for y 6 to 10 and path
  // only at y 5 and at y 11 to 14.
  if (x >= 8 && x <= 14 && y >= 6 && y <= 10) return kPlaza | kPassable;
  if (x == 11 && y >= 5 && y <= 14) return kPath | kPassable;
  // Animated entry 0 is the pond table, spread over a 5 x 4 block; these cells are not passable.
  if (x >= 17 && x <= 21 && y >= 10 && y <= 13) return kAnimated | 0;  // the pond
  if (y == 8 && (x == 3 || x == 4)) return kFlowers;
  if ((x == 6 && y == 11) || (x == 19 && y == 7)) return kMasked | kTree | kFront;
  return kGrass | kPassable;
}

std::string TownMap() {
  std::string bytes(128, '\0');
  auto put = [&bytes](size_t at, uint32_t v) { media::WriteLe32(reinterpret_cast<uint8_t*>(&bytes[at]), v); };
  // The explicit length keeps the embedded NUL; a plain literal would end the string there.
  bytes.replace(0, 12, std::string("MapData100\0\x1A", 12));
  put(12, 2);  // animation entries
  put(16, 1);
  put(20, 1);
  put(24, kTownWidth);
  put(28, kTownHeight);
  // Sheet names at offsets 32 and 48; these are the names MakeTown adds the chip and piece
  // pictures under.
  bytes.replace(32, 8, "TOWNCHIP");
  bytes.replace(48, 8, "TOWNMASK");
  for (size_t at : {84, 86, 92, 94}) media::WriteLe16(reinterpret_cast<uint8_t*>(&bytes[at]), 1);
  for (int y = 0; y < kTownHeight; ++y)
    for (int x = 0; x < kTownWidth; ++x) bytes += std::string(4, '\0'), put(bytes.size() - 4, TownCell(x, y));
  // Each entry is sixteen words, and the initializer leaves the unused words zero. The pond cycles
  // A, B, C and the fountain cycles A, B, C, B; each word also holds a number in bits 16 and up.
  const uint32_t pond[16] = {400u << 16 | kWaterA, 400u << 16 | kWaterB, 400u << 16 | kWaterC};
  const uint32_t fountain[16] = {250u << 16 | kMasked | kFountainA, 250u << 16 | kMasked | kFountainB,
                                 250u << 16 | kMasked | kFountainC, 250u << 16 | kMasked | kFountainB};
  for (const uint32_t* entry : {pond, fountain})
    for (int i = 0; i < 16; ++i) bytes += std::string(4, '\0'), put(bytes.size() - 4, entry[i]);
  return bytes;
}

// WAKU_1: the frame around the 600x440 map view at (20, 20).
gfx::Bitmap PaintFrame() {
  Sheet s = NewSheet(640, 480, Rgb(70, 46, 30));
  const std::array<Stop, 2> stops = {{{0, Rgb(110, 76, 48)}, {480, Rgb(60, 38, 24)}}};
  PaintGradient(s, WholeSheet(s), stops);
  // The outlined box spans 14 to 626 across and 14 to 466 down, 6 pixels outside the view on every
  // side.
  PaintOutlined(s, Box(14, 14, 612, 452), Rgb(30, 20, 14), Rgb(200, 170, 110), 2);
  for (const auto& [x, y] : {std::pair{10.0, 10.0}, {630.0, 10.0}, {10.0, 470.0}, {630.0, 470.0}})
    PaintOutlined(s, Ellipse(x, y, 7, 7), Rgb(220, 190, 120), Rgb(90, 60, 30), 1.5);
  return Finish(s);
}

}  // namespace

void MakeTown(GameFiles& files) {
  AddPicture(files, "DATA", "WAKU_1", PaintFrame(), Storage::Bmp24);
  AddPicture(files, "DATA", "TOWNCHIP", PaintChips(), Storage::Bmp24);
  AddPicture(files, "DATA", "TOWNMASK", PaintPieces(), Storage::Bmp24);
  const uint32_t skin = Rgb(250, 214, 180);
  AddPicture(files, "DATA", "HERO", PaintCharacter({skin, Rgb(50, 40, 36), Rgb(60, 100, 200), Rgb(50, 50, 80)}),
             Storage::Bmp24);
  AddPicture(files, "DATA", "FRIEND", PaintCharacter({skin, Rgb(120, 60, 30), Rgb(220, 80, 90), Rgb(80, 60, 70)}),
             Storage::Bmp24);
  AddPicture(files, "DATA", "SHOPKEEP", PaintCharacter({skin, Rgb(90, 90, 90), Rgb(60, 150, 90), Rgb(70, 60, 50)}),
             Storage::Bmp24);
  // Skin and legs are 0 here; the cat branch of PaintFigure never reads them.
  AddPicture(files, "DATA", "NEKO", PaintCharacter({0, Rgb(120, 80, 40), Rgb(230, 150, 70), 0, true}), Storage::Bmp24);
  files.texts.push_back({"DATA", "TOWN.MAP", TownMap()});
}

}  // namespace demo
