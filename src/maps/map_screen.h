#pragma once
// The map as the scene shows it: the frame picture and the full redraw into the scene buffers,
// and what the screen statements ask of the map through their hooks.
namespace gfx {
class Bitmap;
}

namespace maps {

// Draws the map at (MapScrollX, MapScrollY) into SceneBase, rebuilds the map's plates and copies
// SceneBase to SceneView with the plates on it. Shows nothing on the window.
void FullRedraw();
// "WAKU_1" from DATA\ into SceneBase, then the full redraw. False after a script error.
bool ShowMap();
// Whether a character is moving with its move-once flag set.
bool MovingOnce();
// The map at its view position onto `view`.
void DrawView(gfx::Bitmap* view);

}  // namespace maps
