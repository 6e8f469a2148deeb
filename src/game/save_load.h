#pragma once
// Saving a game into a numbered slot, loading it back and restoring the game from what was
// loaded. A load only checks and keeps the file's contents; the main loop's restore then
// rebuilds the game from them.
#include <cstdint>

#include "game/save_file.h"

namespace game {

struct SaveLoadState {
  int32_t LastSlotChosen = 0;  // the slot screen's first highlighted row next time
  // A loaded game waiting for the restore: the header and the body taken apart.
  bool loaded = false;
  uint8_t header[128] = {};
  SaveBodyData body;
  void Reset();
};

// Writes the flag file and then the slot; false (after the warning) when either write failed
// or a map save was asked for without a map. Slot 0 or below does nothing.
bool Save(int slot, bool map_save);
// Reads and checks the slot; on success the game ends its scene and resumes the loaded game.
bool Load(int slot);
// Rebuilds the game from the loaded slot; false when that fails (the main loop's error 110).
bool Restore();

// The texts of the two warnings, Shift-JIS.
const std::string& ReadFailureText();
const std::string& WriteFailureText();

}  // namespace game
