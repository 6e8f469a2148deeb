#pragma once
// The token readers over the read position: identifiers (with computed names), numeric and
// character constants, the escape decoder and string parameters.
#include <cstdint>
#include <string_view>

namespace tip {

// Reads an identifier into the identifier buffer. Answers its length; minus the length when it
// begins with a digit (a number, not a name); a count above `limit` when it is too long; 0 when
// no identifier character is there. «name?primary» appends the primary's decimal value.
int ReadIdentifier(int limit);

// At a digit: a decimal, 0x hexadecimal or 0z binary constant; skips blanks after it.
int32_t ReadNumber();

// At a single quote: up to four bytes packed with the first byte lowest.
int32_t ReadCharConstant();

// One character of a quoted constant, with escapes; double-byte characters pass unchanged.
uint8_t DecodeChar();

// A quoted (with escapes) or unquoted string parameter into the string buffer; the view ends at
// the first zero byte. A following ',' is not consumed.
std::string_view ReadStringParam();

}  // namespace tip
