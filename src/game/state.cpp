#include "game/state.h"

namespace game {

State state;

}  // namespace game
