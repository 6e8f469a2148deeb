#pragma once
// The game commands of the menu bar that the keys, the joystick and the system screen reach
// too: save (F5), load (F6) and back to the title.
#include <span>

#include "tip/registry.h"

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

// `call` 3: the system screen (0) or the config screen (1).
std::span<const tip::CallServiceRow> SystemScreenCallServices();

}  // namespace game
