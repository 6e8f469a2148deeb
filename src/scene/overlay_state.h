#pragma once
// The date and place codes of the date and place overlay: what scripts read back with
// `system` 100. 0 before any date or place was found.
#include <cstdint>

namespace scene {

struct OverlayState {
  int32_t DateCode = 0;   // (day row + 1) * 10000 + time row
  int32_t PlaceCode = 0;  // background place row + 1, or -(map place row + 1)
};

extern OverlayState overlay_state;

}  // namespace scene
