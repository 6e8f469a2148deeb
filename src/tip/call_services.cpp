#include "tip/call_services.h"

#include <initializer_list>
#include <map>

#include "game/input.h"
#include "host/message_boxes.h"
#include "host/shared_state.h"
#include "host/window.h"
#include "tip/errors.h"
#include "tip/parameters.h"

namespace tip {

namespace {
constexpr int kErrorNotBuilt = 254, kErrorOutOfRange = 23;

// The parameters of the services that subsystems register, checked as the language defines
// them while the subsystem is not there: a script then learns of a bad parameter (12, 23) the
// same way, and of the missing service through error 254 instead of silence.
bool OptionalIn(int32_t low, int32_t high, int32_t value = 0) {
  return OptionalNumber(value) && InRange(value, low, high);
}
bool RequiredIn(int32_t low, int32_t high) {
  int32_t value = 0;
  return RequiredNumber(value) && InRange(value, low, high);
}
bool RequiredNumbers(int count) {
  int32_t value = 0;
  for (int i = 0; i < count; ++i)
    if (!RequiredNumber(value)) return false;
  return true;
}
// 200 and 201: a sub-service, each with its own count of required numbers; others are 23.
bool SubService(std::initializer_list<int> numbers_per_sub) {
  int32_t sub = 0;
  if (!RequiredNumber(sub)) return false;
  if (sub < 0 || sub >= static_cast<int32_t>(numbers_per_sub.size())) {
    Raise(kErrorOutOfRange);
    return false;
  }
  return RequiredNumbers(numbers_per_sub.begin()[sub]);
}

struct PendingService {
  int32_t number;
  bool (*parameters_valid)();
};
constexpr PendingService kSubsystemServices[] = {
    {3, [] { return OptionalIn(0, 1, 1); }},
    {100, [] { return OptionalIn(0, 6); }},
    {140, [] { return true; }},
    {150, [] { return RequiredIn(0, 4); }},
    {160, [] { return RequiredNumbers(1); }},
    {200, [] { return SubService({0, 0, 3}); }},
    {201, [] { return SubService({0, 2}); }},
};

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
  for (const PendingService& pending : kSubsystemServices)
    if (pending.number == number) {
      if (pending.parameters_valid() && !TipError) Raise(kErrorNotBuilt);
      return true;
    }
  return false;
}

}  // namespace tip
