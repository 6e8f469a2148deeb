/*
 * Maps menu component names to their actions and runs them for menu choices, keyboard shortcuts
 * and the engine's settings commands. The settings items write player::state.SettingsRecord and
 * drive the pad, the sound and the display. A top menu's checks and enabled states are refreshed
 * when it drops down, so a choice made through InvokeMenuItem sees current states. Display
 * switching keeps DisplayMode, the menu bar, the console and the pad window in step.
 */
#include "app/menu_commands.h"

#include "app/debug_console.h"
#include "app/game_menu.h"
#include "app/info_viewer.h"
#include "app/modal_frame.h"
#include "app/pad_window.h"
#include "app/state.h"
#include "app/version_dialog.h"
#include "app/volume_window.h"
#include "game/commands.h"
#include "game/state.h"
#include "host/state.h"
#include "maps/state.h"
#include "player/settings.h"
#include "host/debug_sink.h"
#include "host/display.h"
#include "host/menu.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/shell_windows.h"
#include "host/text_encoding.h"
#include "host/window.h"
#include "maps/map_state.h"
#include "player/state.h"
#include "scene/sound.h"

namespace app {

// Sound actions are called through these pointers, and each is checked for null before use.
SoundSwitches Sound{scene::StopChannelOf, scene::RestartBgm, scene::StopBgm};

namespace {

bool MapModeActive() { return maps::state.map_state.MapModeActive; }

bool Enabled(const char* name) {
  host::MenuItem* item = host::FindMenuItem(name);
  return item && item->enabled;
}

// Checks are updated only under an enabled parent; otherwise the pair keeps its marks.
void Check(const char* parent, const char* on, const char* off, bool value) {
  if (!Enabled(parent)) return;
  host::CheckPair(host::FindMenuItem(on), host::FindMenuItem(off), value);
}

void MenuSettClick() {
  Check("MSmode", "MSMwin", "MSMful", player::state.SettingsRecord[player::kFullScreen] == 0);
  Check("MSmove", "MSConn", "MSCoff", PadOn());
  Check("MSinfo", "MSIonn", "MSIoff", player::state.SettingsRecord[player::kOverlayDisplay] != 0);
  Check("MSvoic", "MSVonn", "MSVoff", player::state.SettingsRecord[player::kVoiceOn] != 0);
  Check("MSefct", "MSEonn", "MSEoff", player::state.SettingsRecord[player::kEffectsOn] != 0);
  Check("MSmusi", "MSSonn", "MSSoff", player::state.SettingsRecord[player::kBgmOn] != 0);
}

void PadOnClick() {
  // When the pad is already on, this skips straight to the focus step. The pad is enabled only
  // while a map is active.
  if (!PadOn()) {
    player::state.SettingsRecord[player::kPadOn] = 1;
    PadShow();
    PadSetEnabled(MapModeActive());
  }
  // In full screen the focus goes to the pad on a map, and to the game window elsewhere.
  if (host::state.DisplayMode == 0) return;
  if (MapModeActive())
    host::port().FocusPad();
  else
    host::port().FocusMainWindow();
}

void PadOffClick() {
  if (!PadOn()) return;
  player::state.SettingsRecord[player::kPadOn] = 0;
  PadHide();
}

// The overlay is stored as 3 when on and 0 when off.
void SetOverlay(bool on) { player::state.SettingsRecord[player::kOverlayDisplay] = on ? 3 : 0; }

// Voice and effects: turning one off stops the wave channel when it plays that kind of sound.
void SetChannelSwitch(int offset, int channel_use, bool on) {
  if (on) {
    player::state.SettingsRecord[offset] = 1;
    return;
  }
  // Turning off a switch that is already off stops nothing. The channel use passed is 1 for voice
  // and 2 for effects, as the command table gives.
  if (!player::state.SettingsRecord[offset]) return;
  player::state.SettingsRecord[offset] = 0;
  if (Sound.StopWaveChannelOf) Sound.StopWaveChannelOf(channel_use);
}

void SetBgm(bool on) {
  // No change means no call, so choosing the current state does not restart or stop the music.
  if (on == (player::state.SettingsRecord[player::kBgmOn] != 0)) return;
  player::state.SettingsRecord[player::kBgmOn] = on ? 1 : 0;
  if (on && Sound.RestartBgm) Sound.RestartBgm();
  if (!on && Sound.StopBgm) Sound.StopBgm();
}

void Beep() { host::port().Beep(); }

void VolumeClick() {
  Beep();
  // The frame lives until the end of the function, around the volume window.
  ModalFrame frame;
  ShowVolumeWindow();
}

void InformationClick() {
  Beep();
  // A visible console is cleared and hidden while the viewer is up. The inner scope ends the modal
  // frame before the console is shown again, which happens whenever it is in use and the display
  // is windowed, whether or not it was visible before.
  if (ConsoleInUse() && ConsoleVisible()) {
    host::DebugClear();
    ConsoleHide();
  }
  {
    ModalFrame frame;
    ShowInformation();
  }
  if (ConsoleInUse() && host::state.DisplayMode == 0) {
    ConsoleShowAtOrigin();
    host::port().FocusMainWindow();
  }
}

void VersionClick() {
  Beep();
  ModalFrame frame;
  ShowVersionDialog(state.application_title);
}

void ExitClick() {
  if (host::handlers.CloseRequested) host::handlers.CloseRequested();
}

struct Command {
  const char* name;
  void (*run)();
};

// The names are unique, so each lookup runs at most one command. Lambdas wrap the calls that need
// arguments.
constexpr Command kCommands[] = {
    {"MGsave", game::SaveCommand},
    {"MGload", game::LoadCommand},
    {"MGtitl", [] { game::BackToTitle(true); }},
    {"MGexit", ExitClick},
    {"MSMwin", SwitchToWindowed},
    {"MSMful", SwitchToFullScreen},
    {"MSConn", PadOnClick},
    {"MSCoff", PadOffClick},
    {"MSIonn", [] { SetOverlay(true); }},
    {"MSIoff", [] { SetOverlay(false); }},
    {"MSVonn", [] { SetChannelSwitch(player::kVoiceOn, 1, true); }},
    {"MSVoff", [] { SetChannelSwitch(player::kVoiceOn, 1, false); }},
    {"MSEonn", [] { SetChannelSwitch(player::kEffectsOn, 2, true); }},
    {"MSEoff", [] { SetChannelSwitch(player::kEffectsOn, 2, false); }},
    {"MSSonn", [] { SetBgm(true); }},
    {"MSSoff", [] { SetBgm(false); }},
    {"MSvolm", VolumeClick},
    {"MHinfo", InformationClick},
    {"MHabou", VersionClick},
};
}  // namespace

void RunSettingsCommand(std::string_view component) {
  // An unknown component runs nothing, but the focus step still depends only on the name.
  for (const Command& command : kCommands)
    if (component == command.name) command.run();
  // The config screen stays in front: the full-screen and pad choices give the focus back.
  if (component == "MSMful" || component == "MSConn") host::port().FocusMainWindow();
}

void SetApplicationTitle(const std::string& title_sjis) { state.application_title = title_sjis; }

void MenuDropDown(std::string_view top_menu) {
  if (top_menu == "MenuGame") {
    MenuGameClick();
    if (host::HasPort()) host::port().MenuChanged();
  }
  if (top_menu == "MenuSett") MenuSettClick();
}

void ChooseMenuItem(std::string_view component) {
  // A choice is refused while a modal window is up, for an unknown name, for an item with
  // children, and when any item on its path is disabled or a separator.
  if (host::TopModalWindow()) return;
  std::vector<host::MenuItem*> path = host::MenuPath(component);
  if (path.empty() || !path.back()->children.empty()) return;
  for (host::MenuItem* item : path)
    if (!item->enabled || item->separator) return;
  for (const Command& command : kCommands) {
    if (component != command.name) continue;
    command.run();
    // MenuChanged tells the port that checks or enabled states may have changed.
    if (host::HasPort()) host::port().MenuChanged();
    return;
  }
}

void InvokeMenuItem(std::string_view component) {
  if (host::TopModalWindow()) return;
  std::vector<host::MenuItem*> path = host::MenuPath(component);
  if (path.empty()) return;
  // Dropping down the top menu first re-evaluates its enabled states; for example, F5 re-checks
  // MGsave before running it.
  MenuDropDown(path.front()->name);
  ChooseMenuItem(component);
}

void SwitchToWindowed() {
  // When the record already says windowed, nothing happens, not even the focus change.
  if (player::state.SettingsRecord[player::kFullScreen] == 0) return;
  player::state.SettingsRecord[player::kFullScreen] = 0;
  // Only a full-screen display (mode > 0) is switched back; with the display pinned at -1, only
  // the record changes. The pad is hidden across the switch, its placement is forgotten, and it is
  // then shown again.
  if (host::state.DisplayMode > 0) {
    host::state.DisplayMode = 0;
    if (PadOn()) PadHide();
    host::SwitchDisplay(1, true);
    host::ShowMenuBar(true);
    if (ConsoleInUse()) ConsoleShowAtOrigin();
    PadForgetPlacement();
    if (PadOn()) PadShow();
  }
  host::port().FocusMainWindow();
}

void SwitchToFullScreen() {
  if (player::state.SettingsRecord[player::kFullScreen] == 1) return;
  player::state.SettingsRecord[player::kFullScreen] = 1;
  // The display switches only from windowed (mode 0); otherwise only the record changes.
  if (host::state.DisplayMode != 0) return;
  host::state.DisplayMode = 1;
  ConsoleHide();
  if (PadOn()) PadHide();
  host::ShowMenuBar(false);
  host::SwitchDisplay(-1, true);
  PadForgetPlacement();
  if (!PadOn()) return;
  PadShow();
  // Off a map, the game window takes the focus back after PadShow.
  if (!MapModeActive()) host::port().FocusMainWindow();
}

void ToggleDisplayMode() {
  // A disabled mode item, or the pinned mode -1, does nothing.
  if (!Enabled("MSmode")) return;
  if (host::state.DisplayMode == 0)
    SwitchToFullScreen();
  else if (host::state.DisplayMode > 0)
    SwitchToWindowed();
}

void MenuBarPointer(int y) {
  // This acts only in full screen once the opening has started. While the bar is shown, any
  // pointer move hides it. While it is hidden, a move within the top four rows (y 0 to 3) shows
  // it, unless a system screen is open.
  if (game::state.BootState < game::kBootOpening || host::state.DisplayMode == 0) return;
  if (host::state.MenuBarShown) {
    host::ShowMenuBar(false);
    if (PadOn() && MapModeActive() && !player::state.SystemScreenOpen) host::port().FocusPad();
  } else if (!player::state.SystemScreenOpen && y >= 0 && y < 4) {
    host::ShowMenuBar(true);
  }
}

}  // namespace app
