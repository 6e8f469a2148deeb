#pragma once
// The game menu's save, load and back-to-title items: their enabled states, evaluated when the
// menu drops down, and the keys that choose menu items (F5 save, F6 load).

namespace app {

// Evaluates the game menu's enabled states (the menu dropping down).
void MenuGameClick();
// A released key that is a menu item's shortcut chooses that item as a player would. Answers
// whether the key was one.
bool GameMenuShortcut(int key);

}  // namespace app
