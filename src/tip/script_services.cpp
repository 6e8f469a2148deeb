// The script language's own numbered services: `call` 0 (end the program) and 1 (skip mode),
// `system` 0 (the key states into an array) and 1 (skip held, or the skip mode).
#include <cstdint>
#include <cstring>

#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/message_boxes.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/window.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/reader.h"
#include "tip/registry.h"
#include "tip/state.h"
#include "tip/variables.h"

namespace tip {

namespace {
// `call` 0: end the program, at once (0) or after the Exit question (1).
void EndProgram() {
  int32_t ask = 1;
  if (!OptionalNumber(ask) || !InRange(ask, 0, 1)) return;
  if (ask == 0) host::state.QuitRequested = true;
  if (host::handlers.CloseRequested)
    host::handlers.CloseRequested();
  else if (host::ExitBox(host::SjisText("終了しますか？")))
    host::state.QuitRequested = true;
}

// `call` 1: skip mode; while it is locked (negative) only values of 0 or below are taken.
void SetSkipMode() {
  int32_t value = 0;
  if (!OptionalNumber(value)) return;
  if (host::state.SkipMode >= 0 || value <= 0) host::state.SkipMode = value;
}

// `system` 0: the 256 key-state bytes into a byte array from the named element on.
int32_t KeyStatesIntoArray() {
  int32_t index = 0;
  const IdentRecord* record = ResolveVariable(&index);
  if (!record) return 0;
  const VariableRef ref = state.CurrentVariable;
  SkipBlanks();
  if (record->element_code != 1 || record->count - index < 256) {
    Raise(kErrorOutOfRange);
    return 0;
  }
  uint8_t* place = AreaBlock(ref.area).data() + ref.offset;
  if (host::state.AppActive)
    std::memcpy(place, host::KeyStateTable(), 256);
  else
    std::memset(place, 0, 256);
  return 1;
}

// `system` 1: with 0 (the default) whether skip is held, otherwise the skip mode.
int32_t SkipQuery() {
  int32_t which = 0;
  if (!OptionalArgument(which)) return 0;
  if (which != 0) return host::state.SkipMode;
  return host::SkipHeld() ? 1 : 0;
}

constexpr CallServiceRow kCallServices[] = {{0, EndProgram}, {1, SetSkipMode}};
constexpr SystemQueryRow kSystemQueries[] = {{0, KeyStatesIntoArray}, {1, SkipQuery}};
}  // namespace

std::span<const CallServiceRow> ScriptCallServices() { return kCallServices; }
std::span<const SystemQueryRow> ScriptSystemQueries() { return kSystemQueries; }

}  // namespace tip
