#include "game/input_flags.h"

namespace game {

InputFlags input_flags;
void (*input_pump)(int hot_keys) = nullptr;

}  // namespace game
