/*
 * Reads tokens at the shared read position state.reader.pos, moves it past them and leaves results
 * in the reader's fields. ReadIdentifier collects name bytes and double-byte characters and, at a
 * '?', calls expression evaluation to append a number. ReadNumber and ReadCharConstant build
 * 32-bit constants. DecodeChar expands escapes, with reader.pending_lead keeping the trail byte of
 * a double-byte character from being read as an escape. Most readers answer 0 or empty after an
 * error.
 */
#include "tip/tokens.h"

#include <cstring>
#include <string>

#include "host/text_encoding.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace tip {

namespace {
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// The c != 0 test keeps the terminating zero out of names when reader.extra_ident_char is 0.
bool IsNameByte(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_' ||
         (c != 0 && c == state.reader.extra_ident_char);
}

bool IsTextEnd(uint8_t c) { return c == 0 || c == kEndByte; }

int HexValue(uint8_t c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint8_t AsciiLower(uint8_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint8_t>(c | 0x20) : c; }

// «prefix?primary»: the read position is on the '?'.
int AppendComputedSuffix(int limit, int prefix_length, bool digit_first) {
  // EvaluatePrimary may read identifiers of its own and overwrite ident and ident_start, so the
  // prefix is saved before it and restored after. Example: "flag?n" with n at 12 gives ident
  // "flag12" and answers 6. A total above limit answers that total and leaves ident as the prefix.
  // An empty prefix, as in "?3", answers negative like a digit-led token.
  char prefix[kNameLimit + 1];
  std::memcpy(prefix, state.reader.ident, sizeof prefix);
  const uint8_t* start = state.reader.ident_start;
  ++state.reader.pos;
  const std::string digits = std::to_string(EvaluatePrimary());
  std::memcpy(state.reader.ident, prefix, sizeof prefix);
  state.reader.ident_start = start;
  state.reader.ident_length = prefix_length;
  const int total = prefix_length + static_cast<int>(digits.size());
  if (total > limit) return total;
  std::memcpy(state.reader.ident + prefix_length, digits.data(), digits.size());
  state.reader.ident[total] = 0;
  state.reader.ident_length = total;
  return digit_first || prefix_length == 0 ? -total : total;
}

// Reads digits of `radix` (16 or 2) after a 0x or 0z prefix; `limit` is the largest value that
// may take a further digit.
int32_t ReadPrefixedDigits(int radix, uint32_t limit) {
  const uint8_t*& p = state.reader.pos;
  // The first byte must be a digit of the radix, so a bare "0x" raises; '_' separators are skipped
  // only after that first digit.
  const int first = HexValue(*p);
  if (first < 0 || first >= radix) {
    Raise(kErrorBadConstant);
    return 0;
  }
  uint32_t value = 0;
  for (;; ++p) {
    if (*p == '_') continue;
    const int digit = HexValue(*p);
    if (digit < 0 || digit >= radix) break;
    // Checking before multiplying makes limit the largest value that may take another digit. Eight
    // hex digits or 32 binary digits fit in 32 bits, one more raises overflow, and leading zeros
    // never count because the value stays 0.
    if (value > limit) {
      Raise(kErrorConstantOverflow);
      return 0;
    }
    value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
  }
  return static_cast<int32_t>(value);
}

int32_t ReadDecimalDigits() {
  const uint8_t*& p = state.reader.pos;
  uint32_t value = 0;
  for (;; ++p) {
    if (*p == '_') continue;
    if (!IsDigit(*p)) break;
    if (value > 214748364u) {
      Raise(kErrorConstantOverflow);
      return 0;
    }
    value = value * 10u + static_cast<uint32_t>(*p - '0');
  }
  return static_cast<int32_t>(value);
}

// Up to `max_digits` digits of `radix` at the read position.
uint32_t ReadEscapeDigits(int radix, int max_digits) {
  uint32_t value = 0;
  for (int n = 0; n < max_digits; ++n) {
    const int digit = HexValue(*state.reader.pos);
    if (digit < 0 || digit >= radix) break;
    value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
    ++state.reader.pos;
  }
  return value;
}
}  // namespace

int ReadIdentifier(int limit) {
  state.reader.ident_start = state.reader.pos;
  state.reader.ident[0] = 0;
  state.reader.ident_length = 0;
  if (state.TipError) return 0;
  const uint8_t* p = state.reader.pos;
  int count = 0;
  // The loop ends once count passes limit, so an overlong name is scanned only that far. The
  // position still moves past what was scanned, and the identifier buffer stays empty.
  while (count <= limit) {
    const uint8_t c = *p;
    if (IsNameByte(c)) {
      ++p;
      ++count;
    } else if (host::IsLeadByte(c) && !(c == 0x81 && p[1] == 0x40) && !IsTextEnd(p[1])) {
      // A lead byte takes the next byte with it unless that byte ends the text; the pair 0x81 0x40
      // ends the name.
      p += 2;
      count += 2;
    } else {
      break;
    }
  }
  state.reader.pos = p;
  if (count > limit) return count;
  std::memcpy(state.reader.ident, state.reader.ident_start, static_cast<size_t>(count));
  state.reader.ident[count] = 0;
  state.reader.ident_length = count;
  const bool digit_first = count > 0 && IsDigit(static_cast<uint8_t>(state.reader.ident[0]));
  if (*p == '?') return AppendComputedSuffix(limit, count, digit_first);
  return digit_first ? -count : count;
}

int32_t ReadNumber() {
  const uint8_t* p = state.reader.pos;
  int32_t value;
  if (p[0] == '0' && AsciiLower(p[1]) == 'x') {
    state.reader.pos += 2;
    value = ReadPrefixedDigits(16, 0x0FFFFFFFu);
  } else if (p[0] == '0' && AsciiLower(p[1]) == 'z') {
    state.reader.pos += 2;
    value = ReadPrefixedDigits(2, 0x7FFFFFFFu);
  } else {
    value = ReadDecimalDigits();
  }
  if (state.TipError) return 0;
  SkipBlanks();
  return value;
}

int32_t ReadCharConstant() {
  ++state.reader.pos;
  state.reader.pending_lead = false;
  uint32_t value = 0;
  for (int count = 0;; ++count) {
    const uint8_t c = *state.reader.pos;
    if (c == '\'') {
      ++state.reader.pos;
      return static_cast<int32_t>(value);
    }
    // count is 4 only when a fifth byte stands before the closing quote. Example: 'AB' packs 0x41
    // | 0x42 << 8 = 0x4241, and '' answers 0.
    if (IsLineEndByte(c) || count == 4) {
      Raise(kErrorUnclosedCharConstant);
      return 0;
    }
    value |= static_cast<uint32_t>(DecodeChar()) << (8 * count);
  }
}

uint8_t DecodeChar() {
  const uint8_t c = *state.reader.pos++;
  // A byte after a lead byte passes raw, so a trail byte equal to '\\' is never taken as an
  // escape.
  if (state.reader.pending_lead) {
    state.reader.pending_lead = false;
    return c;
  }
  if (host::IsLeadByte(c)) {
    state.reader.pending_lead = true;
    return c;
  }
  const uint8_t escape = *state.reader.pos;
  if (c != '\\' || IsTextEnd(escape)) return c;
  ++state.reader.pos;
  // Letters match in either case, so \N is 10 like \n. Numeric escapes keep only the low 8 bits,
  // so \x123 answers 0x23.
  switch (AsciiLower(escape)) {
    case 'a': return 7;
    case 'b': return 8;
    case 't': return 9;
    case 'n': return 10;
    case 'v': return 11;
    case 'f': return 12;
    case 'r': return 13;
    case 'x': return static_cast<uint8_t>(ReadEscapeDigits(16, 3));
    case 'z': return static_cast<uint8_t>(ReadEscapeDigits(2, 32));
    default: break;
  }
  if (!IsDigit(escape)) return escape;
  // Steps back onto the digit so that up to three decimal digits are read: \65 answers 65.
  --state.reader.pos;
  return static_cast<uint8_t>(ReadEscapeDigits(10, 3));
}

std::string_view ReadStringParam() {
  std::memset(state.reader.string, 0, sizeof state.reader.string);
  if (state.TipError) return {};
  int length = 0;
  auto store = [&length](uint8_t byte) {
    if (length < kStringCapacity) state.reader.string[length++] = byte;
  };
  // Quoted text decodes escapes and must close before the line ends. Unquoted text runs to ',' or
  // to the first byte at or below a space; bytes from 0x80 up belong to it because the comparison
  // is unsigned.
  if (*state.reader.pos == '"') {
    ++state.reader.pos;
    state.reader.pending_lead = false;
    while (*state.reader.pos != '"') {
      if (IsLineEndByte(*state.reader.pos)) {
        Raise(kErrorUnclosedString);
        return {};
      }
      store(DecodeChar());
    }
    ++state.reader.pos;
  } else {
    while (*state.reader.pos > ' ' && *state.reader.pos != ',') store(*state.reader.pos++);
  }
  SkipBlanks();
  const char* text = reinterpret_cast<const char*>(state.reader.string);
  return {text, std::strlen(text)};
}

}  // namespace tip
