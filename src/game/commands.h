#pragma once
// The game commands of the menu bar that the keys, the joystick and the system screen reach
// too: save (F5), load (F6) and back to the title.

namespace game {

// Each does nothing while it is not allowed (see the *Enabled answers, which the game menu's
// items follow).
void SaveCommand();
void LoadCommand();
// With `confirm` the player is asked first.
void BackToTitle(bool confirm);

bool SaveEnabled();
bool LoadEnabled();
bool TitleEnabled();

// Joins the commands and the screens to the input pump and the `call` statement.
void InstallGameCommands();

}  // namespace game
