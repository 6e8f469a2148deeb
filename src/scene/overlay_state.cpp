#include "scene/overlay_state.h"

namespace scene {

}  // namespace scene
