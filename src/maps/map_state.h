#pragma once
// The loaded map: its cells, animation table and view position, and the walk's event numbers.
// One instance; Reset() forgets the map (the pictures live in map_pictures.h).
#include <cstdint>
#include <string>
#include <vector>

namespace maps {

constexpr int kCellSize = 40;
constexpr int kViewLeft = 20, kViewTop = 20, kViewWidth = 600, kViewHeight = 440;
constexpr int kMaxAnimEntries = 1024;
constexpr int kAnimFrames = 16;

// Bits of a cell word.
constexpr uint32_t kChipMask = 0x7FFF;
constexpr uint32_t kMaskedSheetBit = 0x8000;
constexpr uint32_t kAnimatedBit = 1u << 27;
constexpr uint32_t kFlag1 = 1u << 28;
constexpr uint32_t kFlagBackdrop = 1u << 29;  // flag 2
constexpr uint32_t kFlagFront = 1u << 30;     // flag 4
constexpr uint32_t kFlagPassable = 1u << 31;  // flag 8
constexpr int EventOfCell(uint32_t word) { return static_cast<int>(word >> 16 & 0x3FF); }

struct BackdropParams {
  int32_t offset_x = 0;
  int16_t numerator_x = 1, denominator_x = 1;
  int32_t offset_y = 0;
  int16_t numerator_y = 1, denominator_y = 1;
};

struct MapState {
  std::string MapName;  // without directory and extension; empty when no map is loaded
  int32_t MapWidth = 0, MapHeight = 0;
  std::vector<uint32_t> MapCells;  // row-major, MapWidth x MapHeight
  bool MapModified = false;
  int32_t AnimCount = 0;
  std::vector<uint32_t> AnimTable;  // AnimCount entries of 16 frame words
  std::vector<uint32_t> AnimState;  // per entry: frame, changed, stopped, remaining ms
  BackdropParams Backdrop;
  int32_t MapScrollX = 0, MapScrollY = 0;  // the view's top-left cell
  int32_t MapViewX = 0, MapViewY = 0;      // the view's top-left in map pixels
  int32_t FollowId = 0;
  int32_t MapEventNumber = 0;   // event of the cell the player last arrived on
  int32_t BumpEventNumber = 0;  // event of the last blocked cell a blocking test ran into
  bool MapModeActive = false;   // the walk runs

  void Reset() { *this = MapState{}; }
  bool Loaded() const { return !MapName.empty(); }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }
  uint32_t& Cell(int x, int y) { return MapCells[static_cast<size_t>(y) * MapWidth + x]; }
  uint32_t Cell(int x, int y) const { return MapCells[static_cast<size_t>(y) * MapWidth + x]; }
};

}  // namespace maps
