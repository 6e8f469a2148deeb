#include "tip/pending_services.h"

#include <initializer_list>

#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace tip {

namespace {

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
}  // namespace

bool RunPendingService(int32_t number) {
  for (const PendingService& pending : kSubsystemServices)
    if (pending.number == number) {
      if (pending.parameters_valid() && !state.TipError) Raise(kErrorNotBuilt);
      return true;
    }
  return false;
}

}  // namespace tip
