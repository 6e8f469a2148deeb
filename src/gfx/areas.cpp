/*
 * Keeps one highlight over a caller's area array, which ends at the first entry with width below
 * 1. BeginAreas records the first and last usable entries and highlights a starting one.
 * HitTestAreas and MoveHighlight move the highlight through SetCurrent, which draws the old area
 * normal and the new one highlighted. gfx::state's CurrentArea, FirstArea and LastArea point into
 * the array, so it must stay alive until BeginAreas(nullptr) or ResetAreas.
 */
#include "gfx/areas.h"

#include <algorithm>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "gfx/state.h"
#include "host/state.h"
#include "host/timing.h"

namespace gfx {

namespace {
constexpr int kFlashStepMs = 60;

bool EndOfArray(const SelectableArea* area) { return area->width < 1; }
// Usable means having a target and a normal source. Only usable entries can be reached with the
// keys or become the first or last area.
bool Usable(const SelectableArea* area) { return area->target && area->normal_source; }

// Kinds 1-5 outline the area with that kind passed to OutlineArea. Kind 6 inverts the area in
// place, and any other kind draws nothing.
void DrawFrame(const SelectableArea& area, int kind, uint32_t colour) {
  Canvas* target = &area.target->canvas();
  if (kind >= 1 && kind <= 5)
    OutlineArea(target, colour, area.x, area.y, area.width, area.height, kind, kPenCopy);
  else if (kind == 6)
    CopyAreaInPlace(target, area.x, area.y, area.width, area.height, target, DSTINVERT);
}

// The highlight piece drawn with one colour of the source left out.
void DrawKeyedPiece(const SelectableArea& area, Bitmap* source, int sx, int sy, uint32_t key) {
  // Copies the piece and what lies under it, draws the piece onto that copy leaving out the key
  // colour, and puts the result back. Style 1 keys out colour 0.
  Bitmap piece(area.piece_width, area.piece_height, PixelFormat::Rgb24);
  Bitmap under(area.piece_width, area.piece_height, PixelFormat::Rgb24);
  CopyArea(&source->canvas(), sx, sy, area.piece_width, area.piece_height, &piece.canvas(), 0, 0, SRCCOPY);
  CopyArea(&area.target->canvas(), area.piece_x, area.piece_y, area.piece_width, area.piece_height,
           &under.canvas(), 0, 0, SRCCOPY);
  DrawKeyed(&piece, &under.canvas(), key, 0, 0);
  PutBitmap(&under, &area.target->canvas(), area.piece_x, area.piece_y, SRCCOPY);
}

// The area's own rectangle of the source, stretched into the rectangle at (sx, sy).
void DrawStretched(const SelectableArea& area, Bitmap* source, int sx, int sy) {
  // The copy is taken from the area's own rectangle of the source, not from (sx, sy); (sx, sy) is
  // where the stretched piece goes.
  Bitmap copy(area.width, area.height, PixelFormat::Rgb24);
  CopyArea(&source->canvas(), area.x, area.y, area.width, area.height, &copy.canvas(), 0, 0, SRCCOPY);
  // In 64 bits: the piece's size comes from a script and may reach the end of the int range.
  auto end = [](int start, int size) {
    // E.g. sx = INT32_MAX - 5 and piece_width 100 gives an end of INT32_MAX instead of
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{start} + size, INT32_MIN, INT32_MAX));
  };
  StretchDraw(&area.target->canvas(), Rect{sx, sy, end(sx, area.piece_width), end(sy, area.piece_height)}, &copy);
}

void SetCurrent(SelectableArea* area) {
  // Reselecting the current area draws nothing, so hovering over it causes no flicker.
  if (area == state.CurrentArea) return;
  DrawArea(state.CurrentArea, false);
  state.CurrentArea = area;
  DrawArea(state.CurrentArea, true);
}

bool MaskHit(const SelectableArea& area, int32_t mask_colour) {
  // A masked area is hit when the mask's colour under the pointer equals its x.
  return mask_colour == area.x;
}

bool RectangleHit(const SelectableArea& area, int x, int y) {
  // In 64 bits: positions and sizes come from scripts and may lie anywhere in the int range.
  return area.target && x >= area.x && int64_t{x} - area.x < area.width && y >= area.y &&
         int64_t{y} - area.y < area.height;
}

// Stops at LastArea; null when no usable entry follows, which the caller turns into a wrap.
SelectableArea* NextUsable(SelectableArea* from) {
  for (SelectableArea* a = from + 1; a <= state.LastArea; ++a)
    if (Usable(a)) return a;
  return nullptr;
}

SelectableArea* PreviousUsable(SelectableArea* from) {
  for (SelectableArea* a = from - 1; a >= state.FirstArea; --a)
    if (Usable(a)) return a;
  return nullptr;
}
}  // namespace

void DrawArea(const SelectableArea* area, bool highlighted) {
  if (!area || !area->target || area->width < 1) return;
  Bitmap* source = highlighted ? area->highlight_source : area->normal_source;
  int sx = highlighted ? area->highlight_x : area->normal_x;
  int sy = highlighted ? area->highlight_y : area->normal_y;
  int style = highlighted ? area->highlight_style : 0;
  // With no source, sx is the frame kind and sy the frame colour.
  if (!source) {
    DrawFrame(*area, sx, static_cast<uint32_t>(sy));
  } else if (area->piece_width < 1 || area->piece_height < 1) {
    CopyArea(&source->canvas(), sx, sy, area->width, area->height, &area->target->canvas(), area->x,
             area->y, SRCCOPY);
  } else if (style == 0) {
    CopyArea(&source->canvas(), sx, sy, area->piece_width, area->piece_height,
             &area->target->canvas(), area->piece_x, area->piece_y, SRCCOPY);
  } else if (style > 0) {
    DrawKeyedPiece(*area, source, sx, sy, static_cast<uint32_t>(style - 1));
  } else if (style == -1) {
    DrawStretched(*area, source, sx, sy);
  }
}

bool BeginAreas(SelectableArea* areas, int position) {
  // The old highlight is drawn normal before its pointer is forgotten, even when the new array is
  // null.
  DrawArea(state.CurrentArea, false);
  state.FirstArea = state.LastArea = state.CurrentArea = nullptr;
  if (!areas) return false;
  int count = 0;
  while (!EndOfArray(&areas[count])) ++count;
  for (int i = 0; i < count && !state.FirstArea; ++i)
    if (Usable(&areas[i])) state.FirstArea = &areas[i];
  // An array with no usable entry leaves every pointer null and answers false.
  if (!state.FirstArea) return false;
  for (int i = count - 1; i >= 0 && !state.LastArea; --i)
    if (Usable(&areas[i])) state.LastArea = &areas[i];
  // The position is 1-based and counts from the array's start. With 14 rows, 20 falls past the end
  // and takes LastArea. An unusable entry steps forward to the next usable one, stopping at
  // LastArea.
  int tentative = (position < 1 ? 1 : position) - 1;
  SelectableArea* chosen = tentative < count ? &areas[tentative] : state.LastArea;
  while (chosen < state.LastArea && !Usable(chosen)) ++chosen;
  if (chosen < state.FirstArea) chosen = state.FirstArea;
  if (chosen > state.LastArea) chosen = state.LastArea;
  state.CurrentArea = chosen;
  DrawArea(state.CurrentArea, true);
  return true;
}

int32_t HitTestAreas(SelectableArea* areas, int x, int y, bool keep) {
  // While an area blinks, the pointer neither hits nor moves the highlight.
  if (state.AreaFlashing) return 0;
  SelectableArea* hit = nullptr;
  const Bitmap* last_mask = nullptr;
  int32_t mask_colour = -1;
  for (SelectableArea* a = areas; a && !EndOfArray(a) && !hit; ++a) {
    if (a->mask) {
      // The mask pixel is read again only when the mask differs from the previous masked entry's.
      // The first hit in array order wins.
      if (a->mask != last_mask) {
        last_mask = a->mask;
        mask_colour = BitmapPixelAt(a->mask, x, y);
      }
      if (MaskHit(*a, mask_colour)) hit = a;
    } else if (RectangleHit(*a, x, y)) {
      hit = a;
    }
  }
  if (!hit) {
    // Without `keep`, moving off every area removes the highlight.
    if (!keep) {
      DrawArea(state.CurrentArea, false);
      state.CurrentArea = nullptr;
    }
    return 0;
  }
  SetCurrent(hit);
  return hit->code;
}

// Direction 2 goes to the next usable area, wrapping to the first, and 8 to the previous, wrapping
// to the last. 4 jumps to the first and 6 to the last. With no current area both 2 and 8 start at
// the first area. Other positive values change nothing and answer the current code, or 0.
int32_t MoveHighlight(int direction) {
  if (state.AreaFlashing || direction <= 0 || !state.FirstArea || !state.LastArea) return 0;
  int32_t result = state.CurrentArea ? state.CurrentArea->code : 0;
  SelectableArea* target = nullptr;
  switch (direction) {
    case 2:
      target = state.CurrentArea ? NextUsable(state.CurrentArea) : state.FirstArea;
      if (!target) target = state.FirstArea;
      break;
    case 8:
      target = state.CurrentArea ? PreviousUsable(state.CurrentArea) : state.FirstArea;
      if (!target) target = state.LastArea;
      break;
    case 4: target = state.FirstArea; break;
    case 6: target = state.LastArea; break;
    default: return result;
  }
  SetCurrent(target);
  return target->code;
}

// Areas with no normal source are not blinked. With times = 3 it draws normal and highlighted
// three times, waiting 60 ms after each (360 ms), then ends drawn normal. A quit request stops it
// after a normal draw.
void FlashArea(int times, bool (*wait_ms)(int32_t ms)) {
  if (!state.CurrentArea || !state.CurrentArea->normal_source) return;
  if (!wait_ms) wait_ms = host::WaitMs;
  // Set during the waits, which may run event handlers, so hit tests and key moves are ignored
  // until the blink ends.
  state.AreaFlashing = true;
  for (int i = 0;; ++i) {
    DrawArea(state.CurrentArea, false);
    if (i >= times) break;
    wait_ms(kFlashStepMs);
    if (host::state.QuitRequested) break;
    DrawArea(state.CurrentArea, true);
    wait_ms(kFlashStepMs);
  }
  host::PumpMessages();
  // The highlight is dropped, so a following BeginAreas(nullptr) draws nothing over the blinked
  // area.
  state.CurrentArea = nullptr;
  state.AreaFlashing = false;
}

void ResetAreas() {
  state.CurrentArea = state.FirstArea = state.LastArea = nullptr;
  state.AreaFlashing = false;
}

}  // namespace gfx
