#include "game/game.h"

#include <cstdio>

#include "game/card_table.h"
#include "game/save_load.h"
#include "game/slot_files.h"
#include "game/state.h"
#include "game/system_screens.h"
#include "host/state.h"
#include "player/settings.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace game {

void Startup() {
  state.Reset();
  tip::state.HistoryBody = {};  // the flag file's part kept by the interpreter
}

void Shutdown() { CardTableOff(); }

void BeforeExit() {}

void ReadFlagFile() { player::AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

// The game goes on without a box, but the player learns that the progress was not kept.
bool WriteFlagFile() {
  if (TransferSlot(0, SlotMode::Write)) return true;
  std::fprintf(stderr, "tipengine: the flag file %s%s could not be written (%s): progress and settings were not kept\n",
               host::state.SaveDir.c_str(), SlotFileName(0).c_str(), state.LastSlotWriteError.c_str());
  return false;
}

}  // namespace game
