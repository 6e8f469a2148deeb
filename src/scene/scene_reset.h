#pragma once
// The presentation's part of the reset between scene runs.

namespace scene {

// Drops the date and place plates, clears the scene to black and shows it, and forgets what
// the screen showed. A full reset also forgets the map.
void ResetScene(bool full);

}  // namespace scene
