/*
 * DrawMap picks the view origin, first following FollowId and then clamping to the map. It draws
 * each visible cell's base layer and records in a FrontChipState which cells already look final.
 * It then draws the characters row by row, each sprite followed by a repaint of the front chips on
 * the cells it covers. DrawWholeMap draws only base layers, for every cell, into a map-sized
 * picture. A View carries the map-pixel origin, the backdrop offset, the target and its clip for
 * all the helpers, and every cell word passes through ResolveAnimated before it is drawn.
 */
#include "maps/map_drawing.h"

#include <algorithm>

#include "gfx/bitmap.h"
#include "gfx/fills.h"
#include "maps/character_sheets.h"
#include "maps/chip_blit.h"
#include "maps/chip_characters.h"
#include "maps/front_chip_state.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace maps {

namespace {
constexpr gfx::Rect kViewRect{kViewLeft, kViewTop, kViewLeft + kViewWidth, kViewTop + kViewHeight};
constexpr int kCharacterRows = 13;
// Pixels kept between the followed character's cell and each view edge.
constexpr int kFollowMargin = 80;
// Sprites are drawn this many pixels above their character's position.
constexpr int kSpriteLift = 16;
constexpr int64_t kFarAway = 1 << 24;  // beyond any picture

// What the cell helpers need to place map pixels on the target; DrawMap and DrawWholeMap fill it
// differently.
struct View {
  int32_t x = 0, y = 0;                    // top-left in map pixels
  int64_t backdrop_x = 0, backdrop_y = 0;  // added to a screen position to address the backdrop
  gfx::Bitmap* target = nullptr;
  gfx::Rect clip = kViewRect;
  int left = kViewLeft, top = kViewTop;  // where the view's top-left lies on the target
  // With 40-pixel cells, left 20 and x 50, cell 3 lands at 20 + 120 - 50 = 90.
  int ScreenX(int cell_x) const { return left + cell_x * kCellSize - x; }
  int ScreenY(int cell_y) const { return top + cell_y * kCellSize - y; }
  // A rectangle of map pixels on the target, inside the clip.
  gfx::Rect OnScreen(const gfx::Rect& r) const {
    return gfx::Intersection({r.left - x + left, r.top - y + top, r.right - x + left, r.bottom - y + top}, clip);
  }
};

// Outside a map smaller than the view.
void FillBlack(gfx::Bitmap& target, int sx, int sy) {
  // Clipped to kViewRect so a cell straddling the view edge does not paint over the border around
  // the view.
  const gfx::Rect r = gfx::Intersection(gfx::Rect{sx, sy, sx + kCellSize, sy + kCellSize}, kViewRect);
  if (!r.empty()) gfx::FillArea(&target.canvas(), 0x000000, r.left, r.top, r.width(), r.height());
}

// The chip of a cell word as copied opaque: from the masked sheet (its picture half) or the base
// sheet; false without that sheet.
bool OpaqueChipSource(uint32_t word, ChipSource& s) {
  const MapPictures& p = state.map_pictures;
  const int chip = static_cast<int>(word & kChipMask);
  if (word & kMaskedSheetBit) {
    const int per_row = p.MaskedChipsPerRow();
    // A sheet narrower than one cell, such as the 1x1 bitmap of an absent picture, gives 0 and is
    // refused before the division.
    if (per_row <= 0) return false;
    // Masked pieces are two cells tall, so sheet rows step by 80 pixels: with 10 per row, chip 23
    // sits at (120, 160), while on the base sheet it is at (120, 80).
    s = {&p.MaskedChipSheet.bitmap, chip % per_row * kCellSize, chip / per_row * 2 * kCellSize};
  } else {
    const int per_row = p.BaseChipsPerRow();
    if (per_row <= 0) return false;
    s = {&p.BaseChipSheet.bitmap, chip % per_row * kCellSize, chip / per_row * kCellSize};
  }
  return true;
}

// The masked sheet's piece for a cell word, its mask below it; false without a masked sheet.
bool MaskedChipSource(uint32_t word, ChipSource& s) {
  const MapPictures& p = state.map_pictures;
  const int per_row = p.MaskedChipsPerRow();
  if (per_row <= 0) return false;
  const int chip = static_cast<int>(word & kChipMask);
  const int x = chip % per_row * kCellSize, y = chip / per_row * 2 * kCellSize;
  const gfx::Bitmap* sheet = &p.MaskedChipSheet.bitmap;
  // The mask source is the same piece one cell lower.
  s = {sheet, x, y, sheet, x, y + kCellSize};
  return true;
}

// Builds the row copier for one whole cell, clipped to the view's clip; the caller draws it.
ChipRows CellDraw(const ChipSource& s, const View& v, int sx, int sy, ChipOp op) {
  return ChipRows(s, kCellSize, kCellSize, *v.target, sx, sy, v.clip, op);
}

// A cell's chip over the part `area` of the target: masked pieces through their mask, base chips
// opaque.
void DrawFrontChip(uint32_t word, const View& v, int sx, int sy, const gfx::Rect& area) {
  // Clipped to `area` rather than the view clip, so only the stale part of the cell is redrawn.
  ChipSource s;
  if (word & kMaskedSheetBit) {
    if (MaskedChipSource(word, s)) DrawChip(s, kCellSize, kCellSize, *v.target, sx, sy, area, ChipOp::Masked);
  } else if (OpaqueChipSource(word, s)) {
    DrawChip(s, kCellSize, kCellSize, *v.target, sx, sy, area, ChipOp::Copy);
  }
}

// Draws the base layer of a cell. Answers whether the cell then looks as its front
// chip leaves it (all but a backdrop piece without a masked chip).
bool DrawBaseCell(uint32_t word, const View& v, int sx, int sy) {
  // The resolved word decides the drawing; 0, including an animated word whose entry is out of
  // range, draws nothing.
  word = ResolveAnimated(word);
  if (word == 0) return true;
  ChipSource chip;
  // The backdrop flag counts only while a backdrop picture is loaded; otherwise the cell falls
  // through to the plain chip below.
  if ((word & kFlagBackdrop) && !state.map_pictures.BackdropPicture.name.empty()) {
    // Clamped so the cast to int below stays in range however large the backdrop offset grows.
    const int64_t bx = std::clamp<int64_t>(sx + v.backdrop_x, -kFarAway, kFarAway);
    const int64_t by = std::clamp<int64_t>(sy + v.backdrop_y, -kFarAway, kFarAway);
    const ChipSource backdrop{&state.map_pictures.BackdropPicture.bitmap, static_cast<int>(bx), static_cast<int>(by)};
    // Without a masked chip the backdrop alone is copied. The answer, which DrawMap stores through
    // SetShown, is false only for a piece that never named the masked sheet.
    if (!(word & kMaskedSheetBit) || !MaskedChipSource(word, chip)) {
      CellDraw(backdrop, v, sx, sy, ChipOp::Copy).Draw();
      return (word & kMaskedSheetBit) != 0;
    }
    // One pass lays the chip over the backdrop through its mask when ChipRows can pair the two
    // sources.
    const ChipRows fused(backdrop, chip, kCellSize, kCellSize, *v.target, sx, sy, v.clip);
    if (fused.ready()) {
      fused.Draw();
    } else {  // the backdrop and the chip cover different pixels: one after the other
      CellDraw(backdrop, v, sx, sy, ChipOp::Copy).Draw();
      CellDraw(chip, v, sx, sy, ChipOp::Masked).Draw();
    }
    return true;
  }
  // Other cells copy their chip opaque; a missing sheet leaves the cell undrawn.
  if (OpaqueChipSource(word, chip)) CellDraw(chip, v, sx, sy, ChipOp::Copy).Draw();
  return true;
}

// Repaints a cell's front chip over the part that `front` reports stale, then marks the cell
// shown. Cells outside the map, with nothing stale, empty or not in front are left alone.
void DrawFrontCell(int cx, int cy, bool feet_row, const View& v, FrontChipState& front) {
  const MapState& m = state.map_state;
  if (!m.Inside(cx, cy)) return;
  const gfx::Rect stale = front.Stale(cx, cy);
  if (stale.empty()) return;
  const uint32_t word = ResolveAnimated(m.Cell(cx, cy));
  // Masked pieces count as front only on the row holding the character's feet; elsewhere only
  // kFlagFront puts a chip in front.
  const bool in_front = (word & kFlagFront) || (feet_row && (word & kMaskedSheetBit));
  if (word == 0 || !in_front) return;
  DrawFrontChip(word, v, v.ScreenX(cx), v.ScreenY(cy), v.OnScreen(stale));
  front.SetShown(cx, cy, true);
}

void DrawCharacter(const ChipCharacter& c, const View& v, FrontChipState& front) {
  // Map pixels of the sprite's top-left, lifted by kSpriteLift.
  const int sprite_x = c.PixelX + c.DrawOffsetX, sprite_y = c.PixelY + c.DrawOffsetY - kSpriteLift;
  // Sprites that cannot reach into the view are skipped, along with their front chips.
  if (sprite_x <= v.x - kCellSize || sprite_x >= v.x + kViewWidth) return;
  if (sprite_y <= v.y - kFrameHeight || sprite_y >= v.y + kViewHeight) return;
  // With a sheet slot out of range no sprite is drawn, but the front cells below are still
  // repainted.
  if (c.SheetSlot >= 0 && c.SheetSlot < kSheetSlots) {
    const CharacterSheet& sheet = state.character_sheets.slots[c.SheetSlot];
    // Drawn through the sheet's mask from the frame's place on the sheet, clipped to the view
    // rectangle.
    DrawChip({&sheet.picture, c.FrameX, c.FrameY, &sheet.mask, c.FrameX, c.FrameY}, kFrameWidth, kFrameHeight,
             *v.target, sprite_x - v.x + kViewLeft, sprite_y - v.y + kViewTop, kViewRect, ChipOp::Sprite);
    // Hands the sprite's map-pixel rectangle to `front`.
    front.Overdraw(sprite_x, sprite_y, kFrameWidth, kFrameHeight);
  }
  // col and row hold the sprite's top-left cell. foot is the cell row of PixelY + 39, so with
  // 40-pixel cells PixelY 80 gives (80 + 39) / 40 = 2.
  const int col = sprite_x / kCellSize, row = sprite_y / kCellSize, foot = (c.PixelY + 39) / kCellSize;
  // Three rows when the sprite's bottom pixel lies two rows below its top cell, else two; each row
  // repaints that column and the next.
  const int rows = (sprite_y + kFrameHeight - 1) / kCellSize == row + 2 ? 3 : 2;
  for (int dy = 0; dy < rows; ++dy) {
    // The top row is never taken as the feet row.
    const bool feet_row = dy > 0 && row + dy == foot;
    DrawFrontCell(col, row + dy, feet_row, v, front);
    DrawFrontCell(col + 1, row + dy, feet_row, v, front);
  }
}

// Draws characters ordered by CellY over kCharacterRows rows from the view's first row, so lower
// characters land over higher ones. Within a row, records run from last to first, leaving the
// lowest index on top. Only records with Id >= 0, State > 0 and FrameX >= 0 are drawn.
void DrawCharacterRows(int first_row, const View& v, FrontChipState& front) {
  const CharacterTable& t = state.characters;
  // Capped at kMaxCharacters so records[i] stays inside the table.
  const int count = std::min(t.CharacterCount, kMaxCharacters);
  for (int row = first_row; row < first_row + kCharacterRows; ++row)
    for (int i = count - 1; i >= 0; --i) {
      const ChipCharacter& c = t.records[i];
      if (c.Id >= 0 && c.State > 0 && c.FrameX >= 0 && c.CellY == row) DrawCharacter(c, v, front);
    }
}

// Shifts the origin just enough to keep the followed character inside the margins. With a
// 600-pixel view and 40-pixel cells kFarX is 480, so x 0 with PixelX 500 becomes x 20. PixelX 50
// gives x -30, left for Clamped to raise.
void FollowCharacter(int32_t& x, int32_t& y) {
  const ChipCharacter* c = FindCharacter(state.map_state.FollowId);
  // No followed character, or one with State <= 0, leaves the origin as given.
  if (!c || c->State <= 0) return;
  constexpr int32_t kFarX = kViewWidth - kFollowMargin - kCellSize, kFarY = kViewHeight - kFollowMargin - kCellSize;
  if (x + kFollowMargin > c->PixelX)
    x = c->PixelX - kFollowMargin;
  else if (x + kFarX < c->PixelX)
    x = c->PixelX - kFarX;
  if (y + kFollowMargin > c->PixelY)
    y = c->PixelY - kFollowMargin;
  else if (y + kFarY < c->PixelY)
    y = c->PixelY - kFarY;
}

// Pulls the origin back so the view ends at the map's far edge, then up to 0. A 20-cell map (800
// pixels) with a 600-pixel view turns 300 into 200; a 10-cell map turns any non-negative origin
// into 0, and FillBlack covers the rest.
int32_t Clamped(int32_t origin, int32_t cells, int32_t view) {
  if (origin + view > cells * kCellSize) origin = cells * kCellSize - view;
  return std::max(origin, 0);
}

// The backdrop scrolls at numerator/denominator of the map scroll, plus offset; kViewLeft is taken
// off because screen positions already include it. Origin 200 at 1/2 with offset 0 gives 80, so
// the view's left edge at screen 20 reads backdrop x 100. A zero denominator gives 0 before any
// division.
int64_t BackdropShift(int32_t origin, int16_t numerator, int16_t denominator, int32_t offset) {
  if (denominator == 0) return 0;
  return int64_t{origin} * numerator / denominator + offset - kViewLeft;
}
}  // namespace

bool DrawWholeMap(gfx::Bitmap& target) {
  const MapState& m = state.map_state;
  // A target left empty after Resize answers false.
  target.Resize(m.MapWidth * kCellSize, m.MapHeight * kCellSize);
  if (target.empty()) return false;
  // Origin 0, no target offset, clipped to the whole bitmap.
  View v{0, 0, 0, 0, &target, target.bounds(), 0, 0};
  if (!state.map_pictures.BackdropPicture.name.empty()) {
    // kViewLeft and kViewTop are added back because this view has no screen offset, cancelling
    // what BackdropShift takes off; the scroll term is 0 at origin 0.
    v.backdrop_x = BackdropShift(0, m.Backdrop.numerator_x, m.Backdrop.denominator_x, m.Backdrop.offset_x) + kViewLeft;
    v.backdrop_y = BackdropShift(0, m.Backdrop.numerator_y, m.Backdrop.denominator_y, m.Backdrop.offset_y) + kViewTop;
  }
  for (int row = 0; row < m.MapHeight; ++row)
    for (int col = 0; col < m.MapWidth; ++col) DrawBaseCell(m.Cell(col, row), v, v.ScreenX(col), v.ScreenY(row));
  return true;
}

void DrawMap(int32_t x, int32_t y, gfx::Bitmap& target) {
  MapState& m = state.map_state;
  // Following comes before clamping, so the map's edges win over the margins.
  FollowCharacter(x, y);
  x = Clamped(x, m.MapWidth, kViewWidth);
  y = Clamped(y, m.MapHeight, kViewHeight);
  // The clamped origin is stored for DrawView's next redraw.
  m.MapViewX = x;
  m.MapViewY = y;
  const int first_col = x / kCellSize, first_row = y / kCellSize;
  // A cell-aligned origin shows 15 columns and 11 rows of the 600x440 view; any other origin
  // leaves a partial cell at each side, hence one more.
  const int cols = x % kCellSize == 0 ? 15 : 16, rows = y % kCellSize == 0 ? 11 : 12;
  // MapScrollX/Y change only on cell boundaries; map_x, map_y and FullRedraw read them.
  if (x % kCellSize == 0) m.MapScrollX = first_col;
  if (y % kCellSize == 0) m.MapScrollY = first_row;
  // left, top and clip keep their defaults, the view rectangle of the target.
  View v{x, y, 0, 0, &target};
  if (!state.map_pictures.BackdropPicture.name.empty()) {
    const BackdropParams& b = m.Backdrop;
    v.backdrop_x = BackdropShift(x, b.numerator_x, b.denominator_x, b.offset_x);
    v.backdrop_y = BackdropShift(y, b.numerator_y, b.denominator_y, b.offset_y);
  }
  FrontChipState front(first_col, first_row);
  for (int row = first_row; row < first_row + rows; ++row)
    for (int col = first_col; col < first_col + cols; ++col) {
      const int sx = v.ScreenX(col), sy = v.ScreenY(row);
      if (!m.Inside(col, row))
        FillBlack(target, sx, sy);
      else
        front.SetShown(col, row, DrawBaseCell(m.Cell(col, row), v, sx, sy));
    }
  // Every base cell is drawn before any character, so sprites and their front chips land on a
  // finished background.
  DrawCharacterRows(first_row, v, front);
  target.ConformArea(kViewRect);
  target.MarkChanged();
}

}  // namespace maps
