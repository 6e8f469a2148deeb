#pragma once
// What the player sees in the game area: the window picture, with the video panel's current
// frame composited over it while the panel is shown. The window picture itself is never
// drawn into, so the repaint picture underneath stays whole.
namespace gfx {
class Bitmap;
}

namespace platform {

// The picture to present now. Brings the video panel to the frame due first. Null when there
// is no window picture.
const gfx::Bitmap* PresentedPicture();

// Draws `frame` over the width x height rectangle at (left, top) of `target` (clipped to it),
// stretched by nearest neighbour when the sizes differ: each target pixel takes the source
// pixel under its centre.
void CompositePanel(const gfx::Bitmap& frame, int left, int top, int width, int height, gfx::Bitmap& target);

}  // namespace platform
