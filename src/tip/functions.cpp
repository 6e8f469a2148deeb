// The script language's own built-in functions: `system`, which hands its first argument to the
// registered system query of that number, `inkey` and `rnd`.
#include <cstdint>

#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/random.h"
#include "host/state.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/registry.h"
#include "tip/state.h"

namespace tip {

namespace {
int32_t SystemFunction() {
  int32_t query = 0;
  if (!RequiredArgument(query, kErrorUndefinedNumber)) return 0;
  if (const SystemQueryHandler answer = FindSystemQuery(query)) return answer();
  Raise(kErrorUndefinedNumber);
  return 0;
}

int32_t InkeyFunction() {
  int32_t key = 0;
  if (!RequiredArgument(key)) return 0;
  if (key == 0) return host::SkipHeld() ? -1 : 0;
  if (!host::state.AppActive || key < 0 || key > 255) return 0;
  // The key state as a signed 16-bit value: negative while held, bit 0 the toggle state.
  return static_cast<int8_t>(host::KeyStateTable()[key] & 0x81);
}

int32_t RndFunction() {
  int32_t range = 0;
  if (!RequiredArgument(range) || !InRange(range, 2, 32767)) return 0;
  return host::NextRandom(range, host::state.RandomStates[0]);
}

using enum Params;

constexpr FunctionRow kFunctions[] = {
    {"system", kInParentheses, SystemFunction},
    {"inkey", kInParentheses, InkeyFunction},
    {"rnd", kInParentheses, RndFunction},
};
}  // namespace

std::span<const FunctionRow> ScriptFunctions() { return kFunctions; }

}  // namespace tip
