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

// Copies `panel` (clipped to `target`) over `target` at (left, top).
void CompositePanel(const gfx::Bitmap& panel, int left, int top, gfx::Bitmap& target);

// Forgets the composed picture (tests, shutdown).
void ResetPresentedPicture();

}  // namespace platform
