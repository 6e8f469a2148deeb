#pragma once
// The menu bar's commands: the drop-down handlers that set enabled states and check marks each
// time a menu opens, and what each item does.
#include <string>
#include <string_view>

namespace app {

// What the sound switches do to what is playing: the scene sound's operations by default.
struct SoundSwitches {
  void (*StopWaveChannelOf)(int channel_use) = nullptr;  // 1 a voice, 2 an effect
  void (*RestartBgm)() = nullptr;                        // the current track again
  void (*StopBgm)() = nullptr;
};
extern SoundSwitches Sound;

void SetApplicationTitle(const std::string& title_sjis);

// A menu drops down: its handler sets the items' enabled states and checks.
void MenuDropDown(std::string_view top_menu);
// An item is chosen: it acts when it and every menu above it are enabled.
void ChooseMenuItem(std::string_view component);
// As a player would: drops the item's menu down, then chooses the item (the headless `menu`
// line and the shortcut keys).
void InvokeMenuItem(std::string_view component);
// The config screen's way to a settings item's command: it runs whatever the menu's enabled
// states say.
void RunSettingsCommand(std::string_view component);
void SwitchToWindowed();
void SwitchToFullScreen();
// Alt+Enter: the other display mode, when the mode may change.
void ToggleDisplayMode();
// The full-screen menu bar: shown while the pointer is in the top rows, hidden on any other move.
void MenuBarPointer(int y);

}  // namespace app
