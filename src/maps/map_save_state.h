#pragma once
// The map state a saved game stores, as plain data: capture it from the running engine, and
// restore it after loading the map by name. The character records travel as their 396 bytes,
// little-endian, exactly as the engine keeps them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maps/character_sheets.h"
#include "maps/chip_characters.h"

namespace maps {

constexpr size_t kRecordBytes = sizeof(ChipCharacter);

struct MapSaveState {
  std::string MapName;  // empty: no map is loaded (a scene save)
  int32_t MapScrollX = 0, MapScrollY = 0, FollowId = 0;
  std::vector<uint32_t> MapCells;  // MapWidth x MapHeight words when modified, else empty
  std::array<uint16_t, kSheetSlots> SheetUseCounts = {};
  std::array<std::array<char, kSheetNameBytes>, kSheetSlots> SheetNames = {};
  std::vector<std::array<uint8_t, kRecordBytes>> Records;  // CharacterCount records
  std::vector<int32_t> Group;                              // record index of each follower
};

// The running map state. MapName is empty when no map is loaded.
MapSaveState CaptureMapSave();

// Replaces the map state: removes every character with the player, loads the map (read from
// its file again), then takes the view, the cells, the sheets, the records and the group,
// reloading every sheet in use. Every count and index is checked first; false (nothing taken
// beyond the map load) when one is out of range or the map or a sheet cannot be read.
bool RestoreMapSave(const MapSaveState& saved);

// The 396 bytes of a record, and back.
std::array<uint8_t, kRecordBytes> EncodeRecord(const ChipCharacter& c);
ChipCharacter DecodeRecord(const std::array<uint8_t, kRecordBytes>& bytes);

}  // namespace maps
