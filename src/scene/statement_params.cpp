/*
 * Reads range-checked number parameters through the tip parameter reader, in required and optional
 * forms, or chooses between them by a flag.
 */
#include "scene/statement_params.h"

#include "tip/parameters.h"

namespace scene {

bool ReadNumberIn(int32_t& value, int32_t low, int32_t high) {
  return tip::RequiredNumber(value) && tip::InRange(value, low, high);
}

bool ReadOptionalIn(int32_t& value, int32_t low, int32_t high) {
  const int answer = tip::OptionalNumber(value);
  // An absent parameter succeeds with no range check, so the caller's default stands; an error
  // answer fails.
  return answer == tip::kParamAbsent || (answer == tip::kParamPresent && tip::InRange(value, low, high));
}

bool ReadNumberIn(int32_t& value, bool required, int32_t low, int32_t high) {
  return required ? ReadNumberIn(value, low, high) : ReadOptionalIn(value, low, high);
}

}  // namespace scene
