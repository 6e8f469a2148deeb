#pragma once
// Rectangle copies with raster operations, whole-bitmap copies, keyed drawing and stretch
// drawing. A missing bitmap or canvas makes each a no-op; nothing is read or written outside
// a bitmap, and the target canvas's clip region is honoured.
#include <cstdint>

#include "gfx/geometry.h"

namespace gfx {

class Bitmap;
struct Canvas;

// Copies the w x h area at (sx, sy) of the source to (tx, ty) of the target with `rop`.
// Nothing when w or h is not positive.
void CopyArea(const Canvas* source, int sx, int sy, int w, int h, Canvas* target, int tx, int ty,
              uint32_t rop);
// CopyArea at the same position on both canvases.
void CopyAreaInPlace(const Canvas* source, int x, int y, int w, int h, Canvas* target, uint32_t rop);
// The target-sized area at (0, 0), or at (sx, sy), of the source into the target at (0, 0).
void GrabCanvas(const Canvas* source, Bitmap* target);
void GrabArea(const Canvas* source, int sx, int sy, Bitmap* target);
// The whole source to (tx, ty) of the target with `rop`.
void PutBitmap(const Bitmap* source, Canvas* target, int tx, int ty, uint32_t rop);
void CopyBitmap(const Bitmap* source, Bitmap* target);
// The target becomes an exact copy (size, format, pixels, palette).
void DuplicateBitmap(const Bitmap* source, Bitmap* target);
// Exchanges the pictures of two bitmaps of the same size.
void SwapBitmaps(Bitmap* a, Bitmap* b);

// Draws a bitmap with its top-left corner at (x, y) in the target's copy mode; a bitmap
// marked transparent leaves out its transparent colour.
void DrawBitmap(Canvas* target, int x, int y, const Bitmap* bitmap);
// Draws the bitmap leaving out `key` (ORed with KeyColourMask, whose bits are not compared).
void DrawKeyed(Bitmap* bitmap, Canvas* target, uint32_t key, int x, int y);
// Draws the whole bitmap stretched into `dest` in the target's copy mode (nearest neighbour).
void StretchDraw(Canvas* target, const Rect& dest, const Bitmap* bitmap);

}  // namespace gfx
