/*
 * Exposes the three script input flags to scripts through one `call` service and one `system`
 * query, both registered under number 2.
 */
#include "player/script_input.h"

#include <cstdint>

#include "player/input.h"
#include "player/state.h"
#include "tip/parameters.h"

namespace player {

namespace {
constexpr int32_t kScriptInputNumber = 2;

// `call` 2, which, value: sets script input flag `which` (0 any input, 1 decide, 2 cancel).
void SetScriptInputFlag() {
  int32_t which = 0, value = 0;
  // Any missing or out-of-range argument makes the call do nothing, with no flag changed.
  if (!tip::OptionalNumber(which) || !tip::InRange(which, 0, 2) || !tip::OptionalNumber(value) ||
      !tip::InRange(value, 0, 1))
    return;
  // The array order maps `which` to a flag: 0 any input, 1 decide, 2 cancel.
  uint8_t* flags[] = {&state.Input.ScriptAnyInput, &state.Input.ScriptDecide, &state.Input.ScriptCancel};
  *flags[which] = static_cast<uint8_t>(value);
}

// `system`(2, which): script input flag `which` after the input pump.
int32_t ScriptInputFlag() {
  int32_t which = 0;
  if (!tip::OptionalArgument(which)) return 0;
  // The pump runs before the range check, so even a bad `which` still polls input, with no hot
  // buttons active.
  InputPump(kNoHotKeys);
  if (!tip::InRange(which, 0, 2)) return 0;
  const uint8_t values[] = {state.Input.ScriptAnyInput, state.Input.ScriptDecide, state.Input.ScriptCancel};
  return values[which] ? 1 : 0;
}

// Number 2 is the row key under which scripts reach these routines.
constexpr tip::CallServiceRow kCallServices[] = {{kScriptInputNumber, SetScriptInputFlag}};
constexpr tip::SystemQueryRow kSystemQueries[] = {{kScriptInputNumber, ScriptInputFlag}};
}  // namespace

std::span<const tip::CallServiceRow> InputCallServices() { return kCallServices; }
std::span<const tip::SystemQueryRow> InputSystemQueries() { return kSystemQueries; }

}  // namespace player
