#include "game/game.h"

#include "game/settings.h"
#include "game/slot_files.h"

namespace game {

void Startup() {
  HistoryBody = {};
  SaveBody = {};
}

void Shutdown() {}

void BeforeExit() {}

void ReadFlagFile() { AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

bool WriteFlagFile() { return TransferSlot(0, SlotMode::Write); }

}  // namespace game
