/*
 * Gives the extras the window's canvas, or null when there is no window bitmap, and the picture
 * the window repaints from.
 */
#include "game/extras_screen.h"

#include "game/state.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "scene/buffers.h"
#include "scene/state.h"

namespace game {

gfx::Canvas* WindowDrawing() { return scene::state.WindowCanvas ? &scene::state.WindowCanvas->canvas() : nullptr; }

gfx::Bitmap* RepaintPicture() {
  // The scene view is registered on the first call that finds no picture, so later calls return
  // that same bitmap.
  if (!scene::state.ShownPicture) scene::state.ShownPicture = scene::state.SceneView;
  return scene::state.ShownPicture;
}

void ShowOnWindow(const gfx::Bitmap* picture) { gfx::PutBitmap(picture, WindowDrawing(), 0, 0, gfx::SRCCOPY); }

}  // namespace game
