#include "game/extras_screen.h"

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "scene/buffers.h"

namespace game {

gfx::Canvas* WindowDrawing() { return scene::WindowCanvas ? &scene::WindowCanvas->canvas() : nullptr; }

gfx::Bitmap* RepaintPicture() {
  if (!scene::ShownPicture) scene::ShownPicture = scene::SceneView;
  return scene::ShownPicture;
}

void ShowOnWindow(const gfx::Bitmap* picture) { gfx::PutBitmap(picture, WindowDrawing(), 0, 0, gfx::SRCCOPY); }

}  // namespace game
