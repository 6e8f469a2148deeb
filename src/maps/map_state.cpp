#include "maps/map_state.h"

namespace maps {

}  // namespace maps
