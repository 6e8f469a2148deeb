#pragma once
// What the extras draw on: the window, and the picture the window repaints from.
namespace gfx {
class Bitmap;
struct Canvas;
}  // namespace gfx

namespace game {

// The window's canvas.
gfx::Canvas* WindowDrawing();
// The window's repaint picture; the scene's view becomes it when none is registered.
gfx::Bitmap* RepaintPicture();
// Copies the whole picture onto the window.
void ShowOnWindow(const gfx::Bitmap* picture);

}  // namespace game
