#include "app/main_loop.h"

#include <strings.h>

#include "game/save_load.h"
#include "game/slot_screen.h"
#include "host/message_boxes.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/window.h"
#include "maps/character_roster.h"
#include "maps/map_state.h"
#include "maps/map_walk.h"
#include "maps/state.h"
#include "scene/scene_reset.h"
#include "tip/error_codes.h"
#include "tip/run.h"
#include "tip/state.h"

namespace app {

namespace {
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

bool Dispatch();

void ContinueAtNextScene(bool restored) {
  tip::State& s = tip::state;
  // A resumed game keeps what the restore brought back: the full reset would unload the
  // resident script with the restored variables and stop the restored music.
  const bool full = !restored && (EqualIgnoringCase(s.NextScript, s.ResidentName) || s.NextLabel == s.ResidentName);
  SceneReset(full);
}

// Restores the loaded game and continues it: on its map, or at its next scene.
bool Resume() {
  tip::state.SceneAbort = false;
  if (!game::Restore()) {
    tip::RaiseError(tip::kErrorSaveUnreadable);
    return true;
  }
  if (!maps::state.map_state.MapName.empty()) {
    tip::state.NextGameMode = tip::kGameModeMap;
    return Dispatch();
  }
  ContinueAtNextScene(true);
  return true;
}

// Offers loading; answers whether a game was loaded.
bool OfferLoading() { return game::Load(game::SlotScreen(game::SlotScreenMode::Load)); }

// A back-to-title command while an offered slot screen was up leaves that request to dispatch;
// the next scene run would otherwise forget it.
bool AfterSlotScreen() {
  tip::State& s = tip::state;
  if (!s.SceneAbort || s.NextGameMode != tip::kGameModeTitle) return true;
  s.SceneAbort = false;
  return Dispatch();
}

// What the main loop does after a scene run. Answers false to return to the title.
bool Dispatch() {
  tip::State& s = tip::state;
  switch (s.NextGameMode) {
    case tip::kGameModeNextScene:
      ContinueAtNextScene(false);
      return true;
    case tip::kGameModeTitle:
      SceneReset(true);
      return false;
    case tip::kGameModeMap:
      // A walk abandoned by a load or back-to-title command leaves that request to dispatch.
      if (!maps::RunMapMode()) return true;
      s.SceneAbort = false;
      return Dispatch();
    case tip::kGameModeSave:
      game::Save(game::SlotScreen(game::SlotScreenMode::Save), false);
      return AfterSlotScreen();
    case tip::kGameModeLoad:
      if (!OfferLoading()) return AfterSlotScreen();
      return Resume();
    case tip::kGameModeResume:
      return Resume();
    default:
      tip::RaiseError(tip::kErrorBadParameter);
      return true;
  }
}
}  // namespace

void MainLoop() {
  tip::State& s = tip::state;
  s.ResidentName = "main";
  s.NextScript = s.NextLabel = s.ResidentName;
  s.InSceneScript = false;
  while (!s.NextLabel.empty()) {
    tip::RunScene(s.NextScript, s.NextLabel);
    s.SceneAbort = false;
    if (host::state.QuitRequested) break;
    if (!Dispatch()) return;
    if (host::state.QuitRequested) break;
  }
  if (!host::state.QuitRequested) {
    host::WarnBox(host::SjisText("スクリプト実行が無事終了しました"));
    host::state.QuitRequested = true;
  }
  if (host::handlers.CloseRequested) host::handlers.CloseRequested();
}

void SceneReset(bool full) {
  scene::ResetScene(full);
  if (!full) return;
  maps::ResetCharacters();
  tip::state.InSceneScript = false;
  tip::UnloadResident();
}

}  // namespace app
