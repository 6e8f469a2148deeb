// Arbitrary bytes as a .MAP file: the parser must refuse whatever does not fit, and a map it
// accepts must draw (any chip numbers, animation entries and backdrop scales) without reading
// outside a picture or the tables.
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"
#include "maps/map_drawing.h"
#include "maps/map_file.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace {
gfx::Bitmap view(640, 480);

void UseSmallSheets(const maps::MapFile& file) {
  maps::state.map_pictures.BaseChipSheet = {gfx::Bitmap(80, 40), "BASE"};
  maps::state.map_pictures.MaskedChipSheet = {gfx::Bitmap(40, 120), "MASKED"};
  maps::state.map_pictures.BackdropPicture = {gfx::Bitmap(64, 48), file.backdrop};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  maps::MapFile file;
  if (!maps::ParseMapFile(data, size, file).empty()) return 0;
  maps::MapState& m = maps::state.map_state;
  m.Reset();
  m.MapName = "FUZZ";
  m.MapWidth = file.width;
  m.MapHeight = file.height;
  m.MapCells = file.cells;
  m.AnimCount = file.anim_count;
  m.AnimTable = file.anim_table;
  m.AnimState.assign(static_cast<size_t>(file.anim_count), 0);
  m.Backdrop = file.backdrop_params;
  UseSmallSheets(file);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{30, 17}, std::pair{1 << 20, 1 << 20}}) {
    maps::DrawMap(x, y, view);
    maps::AnimationTick(130);
  }
  if (static_cast<int64_t>(file.width) * file.height <= 4096) {
    gfx::Bitmap whole;
    maps::DrawWholeMap(whole);
  }
  return 0;
}
