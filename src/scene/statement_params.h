#pragma once
// Number parameters with a range, as the presentation statements read them.
#include <cstdint>

namespace scene {

// A required number in low..high. False after an error.
bool ReadNumberIn(int32_t& value, int32_t low, int32_t high);
// An optional number in low..high; when absent the value keeps its default, unchecked.
bool ReadOptionalIn(int32_t& value, int32_t low, int32_t high);
// Required or optional by `required`.
bool ReadNumberIn(int32_t& value, bool required, int32_t low, int32_t high);

}  // namespace scene
