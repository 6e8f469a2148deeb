#include "game/game.h"

#include "game/card_services.h"
#include "game/card_table.h"
#include "game/settings.h"
#include "game/slot_files.h"

namespace game {

void Startup() {
  HistoryBody = {};
  SaveBody = {};
  card_table.Reset();
  RegisterCardServices();
}

void Shutdown() { CardTableOff(); }

void BeforeExit() {}

void ReadFlagFile() { AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

bool WriteFlagFile() { return TransferSlot(0, SlotMode::Write); }

}  // namespace game
