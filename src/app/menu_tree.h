#pragma once

namespace app {

// Builds the main window's menu bar in its initial state: the game, settings and help menus
// with their component names, captions, shortcuts and first enabled states.
void BuildMenuBar();

}  // namespace app
