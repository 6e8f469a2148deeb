#include "gfx/state.h"

namespace gfx {

State state;

}  // namespace gfx
