#pragma once
// The opening sequence before the first scene: the logo fades in enormously magnified, shrinks
// in twelve steps of 80 ms to its natural size, stays three seconds and fades out. Holding
// skip cuts it short and leaves the window black.
#include <array>

#include "gfx/bitmap.h"

namespace game {

constexpr int kOpeningFrames = 13;
using OpeningFrames = std::array<gfx::Bitmap, kOpeningFrames>;

// The thirteen zoom frames of the logo, F0 the most magnified.
void BuildOpeningFrames(const gfx::Bitmap& logo, OpeningFrames& frames);

// Runs the opening with the logo "DATA\LOGO016"; without it, nothing is shown.
void RunOpening();

}  // namespace game
