// Arbitrary bytes as a headless run's scripted-input file: every line is an event or a clear
// refusal; accepted events keep their times in order and their pointer positions in range.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/scripted_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::InputParseResult parsed =
      platform::ParseScriptedInput({reinterpret_cast<const char*>(data), size});
  if (!parsed.error.empty() && !parsed.events.empty()) __builtin_trap();
  uint32_t previous = 0;
  for (const platform::InputEvent& event : parsed.events) {
    if (event.at_ms < previous) __builtin_trap();
    if (event.x < -32767 || event.x > 32767 || event.y < -32767 || event.y > 32767) __builtin_trap();
    previous = event.at_ms;
  }
  return 0;
}
