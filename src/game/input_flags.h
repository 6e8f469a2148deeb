#pragma once
// The player-input flags: the script group (seen by scripts through `system` 2 and set by
// `call` 2) and the engine group (private to the engine's waits). Each is 0 or 1.
// Stands in until the player-input layer (game/input.h) lands; it then replaces this file.
#include <cstdint>

namespace game {

struct InputFlagBytes {
  uint8_t ScriptAnyInput = 0;
  uint8_t ScriptDecide = 0;
  uint8_t ScriptCancel = 0;
  uint8_t WaitAnyInput = 0;
  uint8_t WaitDecide = 0;
  uint8_t WaitCancel = 0;
  uint8_t VoiceReplayRequest = 0;
};

extern InputFlagBytes input_flags;

// The input pump (hot-key bits): polls the joystick once and turns released buttons into keys.
// The player-input layer installs it at start-up; while it is absent there is nothing to poll.
extern void (*input_pump)(int hot_keys);

}  // namespace game
