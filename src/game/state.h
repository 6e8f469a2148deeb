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

// BootState values: how far the main window's boot sequence has come.
constexpr int32_t kBootCreated = 0;
constexpr int32_t kBootPainted = 1;
constexpr int32_t kBootStarting = 2;
constexpr int32_t kBootOpening = 9;
constexpr int32_t kBootGameRunning = 10;

struct State {
  SaveLoadState save_load;
  SystemScreenState system_screens;
  CardTable card_table;
  SlotBody SaveBody;  // other slots than the flag file: the save body
  uint8_t SaveHeader[kSaveHeaderSize] = {};
  std::time_t LastSlotWriteTime = 0;  // of the last header-only read
  std::string LastSlotWriteError;     // why the last slot write failed; empty after a success
  int32_t BootState = kBootCreated;

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace game
