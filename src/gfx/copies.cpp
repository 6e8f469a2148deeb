/*
 * Thin entry points for copying and drawing bitmaps. Each one checks that its bitmaps and canvases
 * exist, turns its arguments into a BlitMode, and hands the work to Blit or StretchBlit, which do
 * the clipping and overlap handling. Whole-bitmap copies go through PutBitmap, and grabs go
 * through CopyArea into the target bitmap's own canvas.
 */
#include "gfx/copies.h"

#include "gfx/bitmap.h"
#include "gfx/blit.h"
#include "gfx/canvas.h"
#include "gfx/state.h"

namespace gfx {

namespace {
bool Usable(const Canvas* canvas) { return canvas && canvas->bitmap; }
// Never keyed, so the raster op decides every pixel.
BlitMode RopMode(uint32_t rop) { return BlitMode{rop, false, 0}; }
}  // namespace

void CopyArea(const Canvas* source, int sx, int sy, int w, int h, Canvas* target, int tx, int ty,
              uint32_t rop) {
  if (!Usable(source) || !Usable(target) || w <= 0 || h <= 0) return;
  Blit(*source->bitmap, sx, sy, w, h, *target, tx, ty, RopMode(rop));
}

void CopyAreaInPlace(const Canvas* source, int x, int y, int w, int h, Canvas* target, uint32_t rop) {
  CopyArea(source, x, y, w, h, target, x, y, rop);
}

void GrabCanvas(const Canvas* source, Bitmap* target) { GrabArea(source, 0, 0, target); }

void GrabArea(const Canvas* source, int sx, int sy, Bitmap* target) {
  if (!target) return;
  // The target's size decides how much is copied, from (sx, sy) of the source to the target's
  // origin.
  CopyArea(source, sx, sy, target->width(), target->height(), &target->canvas(), 0, 0, SRCCOPY);
}

void PutBitmap(const Bitmap* source, Canvas* target, int tx, int ty, uint32_t rop) {
  if (!source || !Usable(target)) return;
  Blit(*source, 0, 0, source->width(), source->height(), *target, tx, ty, RopMode(rop));
}

void CopyBitmap(const Bitmap* source, Bitmap* target) {
  if (target) PutBitmap(source, &target->canvas(), 0, 0, SRCCOPY);
}

void DuplicateBitmap(const Bitmap* source, Bitmap* target) {
  if (source && target) *target = *source;
}

void SwapBitmaps(Bitmap* a, Bitmap* b) {
  if (!a || !b) return;
  // The temporary takes a's size, and each step is a whole-bitmap blit, so equal sizes exchange
  // the pictures.
  Bitmap temporary(a->width(), a->height());
  CopyBitmap(a, &temporary);
  CopyBitmap(b, a);
  CopyBitmap(&temporary, b);
}

void DrawBitmap(Canvas* target, int x, int y, const Bitmap* bitmap) {
  if (!bitmap || !Usable(target)) return;
  Blit(*bitmap, 0, 0, bitmap->width(), bitmap->height(), *target, x, y,
       ModeForDrawing(*bitmap, target->copy_mode));
}

void DrawKeyed(Bitmap* bitmap, Canvas* target, uint32_t key, int x, int y) {
  if (!bitmap || !Usable(target)) return;
  // The copy mode is forced to SRCCOPY for the draw and restored afterwards; ModeForDrawing keeps
  // only the low 24 bits of transparent_colour as the key.
  const uint32_t copy_mode = target->copy_mode;
  target->copy_mode = SRCCOPY;
  bitmap->transparent = true;
  bitmap->transparent_colour = key | state.KeyColourMask;
  DrawBitmap(target, x, y, bitmap);
  // The bitmap is left unmarked after the draw, whatever its flag was before.
  bitmap->transparent = false;
  target->copy_mode = copy_mode;
}

void StretchDraw(Canvas* target, const Rect& dest, const Bitmap* bitmap) {
  if (!bitmap || !Usable(target)) return;
  // Width and height are computed in 64 bits, so right - left cannot overflow int.
  StretchBlit(*bitmap, *target, dest.left, dest.top, int64_t{dest.right} - dest.left,
              int64_t{dest.bottom} - dest.top, ModeForDrawing(*bitmap, target->copy_mode));
}

}  // namespace gfx
