#pragma once
// The .MAP file: a 128-byte header, the cell words and the animation table, little-endian.
// Parsing checks every size against the bytes present; loading also reads the three pictures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_state.h"

namespace maps {

constexpr size_t kMapHeaderSize = 128;
// Chip characters keep their map pixel positions in 16 bits: 819 cells of 40 pixels reach 32760.
constexpr int32_t kMaxMapSide = 32767 / kCellSize;

struct MapFile {
  int32_t width = 0, height = 0;
  std::string base_sheet, masked_sheet, backdrop;  // file names; empty for none
  BackdropParams backdrop_params;
  std::vector<uint32_t> cells;
  std::vector<uint32_t> anim_table;  // anim_count x 16 words
  int32_t anim_count = 0;
};

// Decodes a whole file image. Empty answer on success, otherwise what is wrong.
std::string ParseMapFile(const uint8_t* data, size_t size, MapFile& out);

// Loads DATA\name (default extension ".MAP") and its pictures into the map state. The same name
// as the loaded map (ignoring ASCII case) succeeds without reading. On failure MapName is empty.
bool LoadMap(std::string_view name);

bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace maps
