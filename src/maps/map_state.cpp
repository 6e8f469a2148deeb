#include "maps/map_state.h"

namespace maps {

MapState map_state;

}  // namespace maps
