#include "game/game.h"

#include "game/card_services.h"
#include "game/card_table.h"
#include "game/commands.h"
#include "game/extras_services.h"
#include "game/save_load.h"
#include "game/settings.h"
#include "game/slot_files.h"
#include "game/system_screens.h"

namespace game {

void Startup() {
  HistoryBody = {};
  SaveBody = {};
  save_load.Reset();
  system_screens.Reset();
  ResetSettingCommand();
  InstallGameCommands();
  card_table.Reset();
  RegisterCardServices();
  RegisterExtrasServices();
}

void Shutdown() { CardTableOff(); }

void BeforeExit() {}

void ReadFlagFile() { AcceptOrResetSettings(TransferSlot(0, SlotMode::Read)); }

bool WriteFlagFile() { return TransferSlot(0, SlotMode::Write); }

}  // namespace game
