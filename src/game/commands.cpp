/*
 * Carries out the save, load and back-to-title commands and `call` 3. Save and load first check
 * their Enabled answers. They then focus the main window, run the slot screen in the matching mode
 * and pass its answer to Save or Load. Finally they give the pad's focus back to the map. Back to
 * title only sets flags in the interpreter's state.
 */
#include "game/commands.h"

#include "game/modal_frame.h"
#include "game/save_load.h"
#include "game/screen_support.h"
#include "host/text_encoding.h"
#include "game/slot_screen.h"
#include "game/state.h"
#include "game/system_screens.h"
#include "host/port.h"
#include "maps/state.h"
#include "player/state.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace game {

namespace {

// `call` 3: the system screen (0) or the config screen (1).
void SystemScreenService() {
  int32_t which = 1;
  // With no argument the config screen opens; a value outside 0-1 does nothing.
  if (!tip::OptionalNumber(which) || !tip::InRange(which, 0, 1)) return;
  if (which == 0)
    SystemScreen();
  else
    ConfigScreen();
}

constexpr tip::CallServiceRow kCallServices[] = {{3, SystemScreenService}};
}  // namespace

bool SaveEnabled() {
  // Saving also needs the map layer's permission; loading does not.
  return !player::state.SystemScreenOpen && maps::state.SaveAllowed && state.BootState == kBootGameRunning;
}

bool LoadEnabled() { return !player::state.SystemScreenOpen && game::state.BootState == kBootGameRunning; }

bool TitleEnabled() { return game::state.BootState == kBootGameRunning; }

void SaveCommand() {
  if (!SaveEnabled()) return;
  host::port().FocusMainWindow();
  Save(SlotScreen(SlotScreenMode::Save), true);
  FocusPadOnAMap();
}

void LoadCommand() {
  if (!LoadEnabled()) return;
  host::port().FocusMainWindow();
  Load(SlotScreen(SlotScreenMode::Load));
  FocusPadOnAMap();
}

void BackToTitle(bool confirm) {
  if (confirm && !ModalQuestion(host::SjisText("タイトルへ戻りますか？"))) return;
  // The running scene is aborted and the title mode requested; the interpreter acts on these
  // flags.
  tip::state.SceneAbort = true;
  tip::state.NextGameMode = tip::kGameModeTitle;
}

std::span<const tip::CallServiceRow> SystemScreenCallServices() { return kCallServices; }

}  // namespace game
