#include "game/game.h"

#include "game/slot_files.h"
#include "player/settings.h"
#include "tip/variables.h"

namespace game {

void Startup() {
  tip::HistoryBody = {};
  SaveBody = {};
}

void Shutdown() {}

void BeforeExit() {}

void ReadFlagFile() { player::AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

bool WriteFlagFile() { return TransferSlot(0, SlotMode::Write); }

}  // namespace game
