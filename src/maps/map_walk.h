#pragma once
// Map walking: the player walks cell by cell under keyboard, joystick or pad control until a map
// event sends the story on.

namespace maps {

// Answers 1 when an event set NextLabel, 0 when the program is closing or the scene was abandoned.
int Walk();

// The main loop's map step (next game mode 0): shows the map when needed, walks when a placed
// player stands on it, and tidies up afterwards. Answers whether the main loop dispatches again
// (a load or back-to-title command abandoned the walk).
bool RunMapMode();

}  // namespace maps
