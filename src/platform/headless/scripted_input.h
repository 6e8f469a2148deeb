#pragma once
// The scripted input of the headless host: one event per line, "#" starts a comment, times in
// virtual milliseconds from the start ("+N": N after the previous event).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/window.h"

namespace platform {

enum class InputKind { Click, KeyPress, KeyDown, KeyUp, Move, Snapshot, Menu, Pad, Close };

struct InputEvent {
  uint32_t at_ms = 0;
  InputKind kind = InputKind::Click;
  int x = 0, y = 0;
  host::MouseButton button = host::MouseButton::Left;
  int key = 0;  // also the pad's direction (x: how long it is held)
  std::string text;  // snapshot file name, menu component name
  int line = 0;      // line number in the input file
};

struct InputParseResult {
  std::vector<InputEvent> events;
  std::string error;  // empty when the whole text was read; otherwise "line N: why"
};

InputParseResult ParseScriptedInput(std::string_view text);

}  // namespace platform
