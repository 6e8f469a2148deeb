#pragma once
// The system panel (settings, load, back to the title, exit) and the config screen with its
// six two-way settings, both drawn from pictures in DATA\ and worked with the mouse or keys.
#include <cstdint>

namespace game {

struct SystemScreenState {
  int32_t LastSystemChoice = 0;  // the button highlighted first next time
  int32_t LastConfigChoice = 0;
  void Reset();
};
extern SystemScreenState system_screens;

void SystemScreen();
void ConfigScreen();

// The display and pad commands of the menu bar, which the config screen's first two rows
// run. Each starts as the part that changes the settings record; the shell installs the full
// commands (display switch, pad window).
struct SettingsCommands {
  void (*Windowed)();
  void (*FullScreen)();
  void (*PadOn)();
  void (*PadOff)();
};
extern SettingsCommands settings_commands;
void ResetSettingsCommands();

}  // namespace game
