#pragma once
// The scripted input of the headless host: one event per line, "#" starts a comment, times in
// virtual milliseconds from the start ("+N": N after the previous event).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/window.h"

namespace platform {

enum class InputKind { Click, KeyPress, KeyDown, KeyUp, Move, Snapshot, Menu, Pad, Close, Joystick };

struct InputEvent {
  uint32_t at_ms = 0;
  InputKind kind = InputKind::Click;
  int x = 0, y = 0;
  host::MouseButton button = host::MouseButton::Left;
  int key = 0;  // also the pad's direction (x: how long it is held) and the joystick's buttons
  std::string text;  // snapshot file name, menu component name
  int line = 0;      // line number in the input file
};

struct InputParseResult {
  std::vector<InputEvent> events;
  std::string error;  // empty when the whole text was read; otherwise "line N: why"
};

// Reads scripted input one line at a time; each line either adds an event or is refused.
class ScriptedInputReader {
 public:
  // Empty when the line was taken (or held nothing), otherwise "line N: why".
  std::string ReadLine(std::string line);
  int line_number() const { return line_number_; }
  std::vector<InputEvent> TakeEvents() { return std::move(events_); }

 private:
  std::vector<InputEvent> events_;
  uint32_t previous_ms_ = 0;
  int line_number_ = 0;
};

// Longer lines are refused: no event needs more than a short line.
constexpr size_t kMaxInputLineBytes = 4096;

InputParseResult ParseScriptedInput(std::string_view text);
// The same from a file, read line by line; anything but a regular file is refused.
InputParseResult ReadScriptedInputFile(const std::string& path);

}  // namespace platform
