#pragma once
// The parameter conventions that statements and functions share.
#include <cstdint>

namespace tip {

// Answers of the optional parameter readers.
enum ParamAnswer { kParamError = 0, kParamAbsent = 1, kParamPresent = 2 };

// Optional number: absent at the end of the line or at a lone ',' (which is skipped); otherwise
// a full expression, after which one ',' is skipped. `value` keeps its default when absent.
int OptionalNumber(int32_t& value);

// The same inside parentheses (function arguments, '@' forms): ')' also means absent and is not
// consumed.
int OptionalNumberInParens(int32_t& value);

}  // namespace tip
