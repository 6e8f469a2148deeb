#include "tip/call_services.h"

#include <map>

#include "game/input.h"
#include "host/message_boxes.h"
#include "host/shared_state.h"
#include "host/window.h"
#include "tip/errors.h"
#include "tip/parameters.h"

namespace tip {

namespace {
// Services whose subsystems register them; until then such a call does nothing.
constexpr int32_t kSubsystemServices[] = {3, 100, 140, 150, 160, 200, 201};

std::map<int32_t, CallService>& Registry() {
  static std::map<int32_t, CallService> services;
  return services;
}

// 0: end the program, at once (0) or after the Exit question (1).
void EndProgram() {
  int32_t ask = 1;
  if (!OptionalNumber(ask) || !InRange(ask, 0, 1)) return;
  if (ask == 0) host::lib.QuitRequested = true;
  if (host::handlers.CloseRequested)
    host::handlers.CloseRequested();
  else if (host::ExitBox("\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81\x48"))  // 終了しますか？
    host::lib.QuitRequested = true;
}

// 1: skip mode; while it is locked (negative) only values of 0 or below are taken.
void SetSkipMode() {
  int32_t value = 0;
  if (!OptionalNumber(value)) return;
  if (host::lib.SkipMode >= 0 || value <= 0) host::lib.SkipMode = value;
}

// 2: one of the script input flags.
void SetScriptInputFlag() {
  int32_t which = 0, value = 0;
  if (!OptionalNumber(which) || !InRange(which, 0, 2) || !OptionalNumber(value) || !InRange(value, 0, 1))
    return;
  uint8_t* flags[] = {&game::Input.ScriptAnyInput, &game::Input.ScriptDecide,
                      &game::Input.ScriptCancel};
  *flags[which] = static_cast<uint8_t>(value);
}
}  // namespace

void RegisterCallService(int32_t number, CallService service) { Registry()[number] = service; }

bool RunCallService(int32_t number) {
  switch (number) {
    case 0: EndProgram(); return true;
    case 1: SetSkipMode(); return true;
    case 2: SetScriptInputFlag(); return true;
    default: break;
  }
  auto it = Registry().find(number);
  if (it != Registry().end()) {
    it->second();
    return true;
  }
  for (int32_t known : kSubsystemServices)
    if (known == number) return true;
  return false;
}

}  // namespace tip
