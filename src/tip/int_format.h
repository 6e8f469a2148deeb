#pragma once
// The integer formatter: digits of a value in a radix, padded in front to a width; and its
// full-width (double-byte) variant. Used by the '@' forms, file names and labels.
#include <cstdint>
#include <string>

namespace tip {

// Radix outside 2-36 means 10; signed only in radix 10; capital letters above 9. The width is
// at most 33 characters.
std::string FormatInteger(int32_t value, int width, uint8_t pad, int radix);

// The same formatted with blanks, then every character made double-byte: digits and letters
// become their full-width forms, each pad blank the 16-bit pad (low byte first), '-' 0x81 0x7C.
std::string FormatIntegerFullWidth(int32_t value, int width, uint16_t pad, int radix);

}  // namespace tip
