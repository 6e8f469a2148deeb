#pragma once
// Drawing the visible part of the map, with the chip characters standing on it, into the
// 600x440 view at (20, 20) of a 640x480 picture; the animation tick; cell reads and writes.
#include <cstdint>

namespace gfx {
class Bitmap;
}

namespace maps {

// Draws the map with its view's top-left at map pixel (x, y), after keeping FollowId in sight
// and clamping to the map's edges; records MapViewX/Y (and MapScrollX/Y on a cell boundary).
void DrawMap(int32_t x, int32_t y, gfx::Bitmap& target);

// The whole map at its animations' first frames, without characters, into a picture of
// MapWidth x MapHeight cells. False when the map is too large for one picture.
bool DrawWholeMap(gfx::Bitmap& target);

// Advances every animation entry by `elapsed_ms`; answers how many changed frame.
int AnimationTick(uint32_t elapsed_ms);

// A cell word as drawn: an animated cell becomes its entry's current frame (0: nothing).
uint32_t ResolveAnimated(uint32_t word);

struct CellValue {
  int32_t chip = 0;   // bits 0-15, plus 65536 for an animated cell
  int32_t event = 0;  // 0-1023
  int32_t flags = 0;  // 0-15
};
// All zero outside the map or when no map is loaded.
CellValue ReadCell(int x, int y);
// Writes the cell and marks the map modified; nothing outside the map.
void WriteCell(int x, int y, const CellValue& value);

}  // namespace maps
