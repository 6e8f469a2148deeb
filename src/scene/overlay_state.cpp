#include "scene/overlay_state.h"

namespace scene {

OverlayState overlay_state;

}  // namespace scene
