#pragma once
// The game menu's save, load and back-to-title items: their enabled states, evaluated when the
// menu drops down, and their commands.
#include <string_view>

namespace app {

// Evaluates the game menu's enabled states (the menu dropping down).
void MenuGameClick();
// Runs the item as a player choosing it would: answers false when the item is not one of them.
bool GameMenuCommand(std::string_view component);
// The menu items' keyboard shortcuts: F5 save, F6 load. Answers whether the key was one.
bool GameMenuShortcut(int key);

}  // namespace app
