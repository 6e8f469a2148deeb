#pragma once
// The numbered data files FLAG0000-FLAG9999: slot 0 is the flag file (settings record and the
// history block), slots 1 and up are saved games (a 128-byte header and the save body).
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>


namespace game {

enum class SlotMode { Write, Read, ReadHeader };

constexpr int kSaveHeaderSize = 128;

// A body buffer with its recorded size: 0 means the next transfer takes the size from the file.
struct SlotBody {
  std::vector<uint8_t> bytes;
  uint32_t recorded_size = 0;
};

std::string SlotFileName(int slot);
// Reads or writes one slot file. Writes go to a temporary file renamed over the old one, so a
// failed write never damages the file that was there.
bool TransferSlot(int slot, SlotMode mode);
// A failed write leaves the system's text in state.LastSlotWriteError (game/state.h).

}  // namespace game
