#include "game/game.h"

#include "game/card_table.h"
#include "game/save_load.h"
#include "game/slot_files.h"
#include "game/system_screens.h"
#include "player/settings.h"
#include "tip/variables.h"

namespace game {

void Startup() {
  tip::HistoryBody = {};
  SaveBody = {};
  save_load.Reset();
  system_screens.Reset();
  ResetSettingCommand();
  card_table.Reset();
}

void Shutdown() { CardTableOff(); }

void BeforeExit() {}

void ReadFlagFile() { player::AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

bool WriteFlagFile() { return TransferSlot(0, SlotMode::Write); }

}  // namespace game
