/*
 * Defines the shared input flags, all clear, and an empty slot for the input pump.
 */
#include "game/input_flags.h"

namespace game {

InputFlagBytes input_flags;
void (*input_pump)(int hot_keys) = nullptr;

}  // namespace game
