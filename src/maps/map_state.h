#pragma once
// The map subsystem's state that the rest of the engine reads: the view's position in cells and
// the event number of the cell the player last arrived on. Zero while no map was shown.
#include <cstdint>
#include <string>

namespace maps {

struct MapState {
  int32_t MapScrollX = 0;      // the view's top-left column
  int32_t MapScrollY = 0;      // the view's top-left row
  int32_t MapEventNumber = 0;  // 0 when none
  std::string MapName;         // the map file shown; empty when none
};

extern MapState map_state;

}  // namespace maps
