#include "scene/shake.h"

#include <algorithm>
#include <cstdlib>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "host/joystick.h"
#include "host/state.h"
#include "host/timing.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/state.h"

namespace scene {

namespace {
int Wrap(int value, int size) { return ((value % size) + size) % size; }

// Window pixel (X, Y) of the rectangle takes SceneView pixel ((X - dx) mod W, (Y - dy) mod H):
// the rectangle is copied in up to four pieces split where the source wraps.
void CopyWrapped(const gfx::Rect& r, int dx, int dy) {
  const int width = state.WindowCanvas->width(), height = state.WindowCanvas->height();
  for (int y = r.top; y < r.bottom;) {
    const int sy = Wrap(y - dy, height);
    const int rows = std::min(r.bottom - y, height - sy);
    for (int x = r.left; x < r.right;) {
      const int sx = Wrap(x - dx, width);
      const int columns = std::min(r.right - x, width - sx);
      gfx::CopyArea(&state.SceneView->canvas(), sx, sy, columns, rows, &state.WindowCanvas->canvas(), x, y, gfx::SRCCOPY);
      x += columns;
    }
    y += rows;
  }
}

void FillRectangle(int32_t fill, const gfx::Rect& r, int dx, int dy) {
  if (r.empty()) return;
  gfx::Canvas* window = &state.WindowCanvas->canvas();
  if (fill >= 0)
    gfx::FillArea(window, static_cast<uint32_t>(fill), r.left, r.top, r.width(), r.height());
  else if (fill == kShakeFillUnshifted)
    gfx::CopyAreaInPlace(&state.SceneView->canvas(), r.left, r.top, r.width(), r.height(), window, gfx::SRCCOPY);
  else
    CopyWrapped(r, dx, dy);
}

bool Interrupted() { return host::state.QuitRequested || tip::state.SceneAbort; }

// The CG animations go on ticking while the window shakes, as in every wait of a scene.
void WaitStep(uint32_t start, int32_t ms) {
  if (ms >= kShakeNoWait) return;
  while (!Interrupted() && WithinTimeTicking(start, static_cast<uint32_t>(ms))) {
  }
}
}  // namespace

void FillUncovered(int32_t fill, int dx, int dy) {
  if (!state.WindowCanvas || !state.SceneView) return;
  const int width = state.WindowCanvas->width(), height = state.WindowCanvas->height();
  const int band_w = std::min(std::abs(dx), width), band_h = std::min(std::abs(dy), height);
  const int x0 = dx >= 0 ? 0 : width - band_w;
  const int y0 = dy >= 0 ? 0 : height - band_h;
  // The vertical band over the full height, then the rest of the horizontal band beside it.
  FillRectangle(fill, gfx::Rect{x0, 0, x0 + band_w, height}, dx, dy);
  const int rest_left = dx > 0 ? band_w : 0;
  const int rest_right = dx < 0 ? width - band_w : width;
  FillRectangle(fill, gfx::Rect{rest_left, y0, rest_right, y0 + band_h}, dx, dy);
}

void ShakeWindow(int32_t fill, int32_t mode, std::span<const ShakeStep> steps) {
  if (!state.WindowCanvas || !state.SceneView) return;
  player::state.Input.WaitAnyInput = 0;
  for (const ShakeStep& step : steps) {
    const uint32_t start = host::NowMs();
    if (mode == kShakeClickOrSkipEnds && host::SkipHeld()) return;
    if (step.dx != 0 || step.dy != 0) FillUncovered(fill, step.dx, step.dy);
    gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), step.dx, step.dy, gfx::SRCCOPY);
    WaitStep(start, step.ms);
    if (Interrupted()) return;
    if (mode == kShakeUninterrupted) continue;
    player::InputPump(player::kNoHotKeys);
    if (player::state.Input.WaitAnyInput) return;
  }
}

}  // namespace scene
