#pragma once
// Shaking the window picture: SceneView is put on the window shifted by each step's offset in
// turn, and the strips the shift uncovers are filled.
#include <cstdint>
#include <span>

namespace scene {

// What fills the uncovered strips besides a colour: the unshifted picture, or the picture
// wrapped around from the opposite edge.
constexpr int32_t kShakeFillUnshifted = -1;
constexpr int32_t kShakeFillWrapped = -2;

// Modes: 0 runs to the end, 1 a click ends it, 2 a click or a held skip ends it.
constexpr int32_t kShakeUninterrupted = 0, kShakeClickEnds = 1, kShakeClickOrSkipEnds = 2;
// A step of this many milliseconds does not wait.
constexpr int32_t kShakeNoWait = 9999;
constexpr int kMaxShakeSteps = 63;

struct ShakeStep {
  int16_t dx = 0, dy = 0, ms = 0;
};

// Fills the strips of the window that a picture shifted by (dx, dy) leaves uncovered.
void FillUncovered(int32_t fill, int dx, int dy);

// Runs the steps in order; the window keeps the last step's picture.
void ShakeWindow(int32_t fill, int32_t mode, std::span<const ShakeStep> steps);

}  // namespace scene
