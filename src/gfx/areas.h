#pragma once
// Selectable areas: rectangles on a target canvas, drawn normal or highlighted, that answer a
// code when chosen. One highlight moves over the array given to BeginAreas.
#include <cstdint>

namespace gfx {

class Bitmap;

struct SelectableArea {
  Bitmap* normal_source = nullptr;  // none: normal_x is a frame kind, normal_y a frame colour
  int32_t normal_x = 0;
  int32_t normal_y = 0;
  Bitmap* highlight_source = nullptr;
  int32_t highlight_x = 0;
  int32_t highlight_y = 0;
  int32_t piece_width = 0;  // <= 0: no piece
  int32_t piece_height = 0;
  int32_t piece_x = 0;
  int32_t piece_y = 0;
  int32_t highlight_style = 0;  // 0 copy; n > 0 colour n-1 transparent; -1 stretched
  Bitmap* target = nullptr;
  int32_t x = 0;  // for a masked area also the mask colour
  int32_t y = 0;
  int32_t width = 0;  // below 1 ends the array
  int32_t height = 0;
  int32_t code = 0;
  Bitmap* mask = nullptr;
};

void DrawArea(const SelectableArea* area, bool highlighted);
bool BeginAreas(SelectableArea* areas, int position);
int32_t HitTestAreas(SelectableArea* areas, int x, int y, bool keep);
int32_t MoveHighlight(int direction);
// Blinks the highlighted area `times` times, then removes the highlight. Its 60 ms waits use
// `wait_ms` (a wait that also runs the animations) or host::WaitMs.
void FlashArea(int times, bool (*wait_ms)(int32_t ms) = nullptr);
// Forgets the highlight without drawing (a screen is torn down, or between tests).
void ResetAreas();

}  // namespace gfx
