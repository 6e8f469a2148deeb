/*
 * Builds integer text digit by digit, least significant first, then reverses it and pads it in
 * front; the full-width form reuses that text and replaces each character with a two-byte
 * sequence.
 */
#include "tip/int_format.h"

#include <algorithm>

namespace tip {

namespace {
constexpr int kWidestText = 33;
}

std::string FormatInteger(int32_t value, int width, uint8_t pad, int radix) {
  if (radix < 2 || radix > 36) radix = 10;
  const bool negative = radix == 10 && value < 0;
  uint32_t magnitude = static_cast<uint32_t>(value);
  // Unsigned negation gives even the lowest int32 its magnitude 2147483648; in other radixes a
  // negative value prints its bits as unsigned.
  if (negative) magnitude = 0u - magnitude;
  std::string text;
  do {
    const uint32_t digit = magnitude % static_cast<uint32_t>(radix);
    text += static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
    magnitude /= static_cast<uint32_t>(radix);
  } while (magnitude != 0);
  if (negative) text += '-';
  std::reverse(text.begin(), text.end());
  const int target = std::min(width, kWidestText);
  // The pad goes in front of the sign: value -5, width 4, pad '0' gives "00-5".
  if (static_cast<int>(text.size()) < target)
    text.insert(0, static_cast<size_t>(target) - text.size(), static_cast<char>(pad));
  return text;
}

std::string FormatIntegerFullWidth(int32_t value, int width, uint16_t pad, int radix) {
  const std::string plain = FormatInteger(value, width, ' ', radix);
  std::string wide;
  for (char c : plain) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      wide += '\x82';
      wide += static_cast<char>(c + 0x1F);
    } else if (c == ' ') {
      wide += static_cast<char>(pad & 0xFF);
      wide += static_cast<char>(pad >> 8);
    } else if (c == '-') {
      wide += "\x81\x7C";
    } else {
      wide += "\x81\x48";
    }
  }
  return wide;
}

}  // namespace tip
