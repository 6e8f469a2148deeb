#pragma once
// The game layer's state in one block: the loaded save, the slot files' buffers, the system
// screens' choices and the card table. game::Startup resets it.
#include <cstdint>
#include <ctime>
#include <string>

#include "game/card_table.h"
#include "game/save_load.h"
#include "game/slot_files.h"
#include "game/system_screens.h"

namespace game {

struct State {
  SaveLoadState save_load;
  SystemScreenState system_screens;
  CardTable card_table;
  SlotBody SaveBody;  // other slots than the flag file: the save body
  uint8_t SaveHeader[kSaveHeaderSize] = {};
  std::time_t LastSlotWriteTime = 0;  // of the last header-only read
  std::string LastSlotWriteError;     // why the last slot write failed; empty after a success

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace game
