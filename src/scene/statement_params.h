#pragma once
// Number parameters with a range, as the presentation statements read them.
#include <cstdint>
#include <limits>

namespace scene {

// Upper ends of the usual parameter ranges.
constexpr int32_t kLargestInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kLargestColour = 0xFFFFFF;

// A required number in low..high. False after an error.
bool ReadNumberIn(int32_t& value, int32_t low, int32_t high);
// An optional number in low..high; when absent the value keeps its default, unchecked.
bool ReadOptionalIn(int32_t& value, int32_t low, int32_t high);
// Required or optional by `required`.
bool ReadNumberIn(int32_t& value, bool required, int32_t low, int32_t high);

}  // namespace scene
