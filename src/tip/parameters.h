#pragma once
// The parameter conventions that statements and functions share.
#include <cstdint>
#include <string>

#include "tip/error_codes.h"

namespace tip {

// Answers of the optional parameter readers.
enum ParamAnswer { kParamError = 0, kParamAbsent = 1, kParamPresent = 2 };

// Optional number: absent at the end of the line or at a lone ',' (which is skipped); otherwise
// a full expression, after which one ',' is skipped. `value` keeps its default when absent.
int OptionalNumber(int32_t& value);

// The same inside parentheses (function arguments, '@' forms): ')' also means absent and is not
// consumed.
int OptionalNumberInParens(int32_t& value);

// Function arguments: a required one (error `missing_code` when absent) and an optional one
// that keeps its default when absent. False after an error.
bool RequiredArgument(int32_t& value, int missing_code = kErrorBadParameter);
bool OptionalArgument(int32_t& value);

// A required number: error `missing_code` when it is absent. False after an error.
bool RequiredNumber(int32_t& value, int missing_code = kErrorBadParameter);

// A number that must lie in low..high (error 23).
bool InRange(int32_t value, int32_t low, int32_t high);

// When the next character is ',', skips it and the blanks after it; otherwise raises
// `missing_code` (0: the comma is optional). False after an error.
bool RequiredComma(int missing_code);

// Optional name: absent at the end of the line or at a lone ',' (which is skipped); otherwise an
// identifier (numbers allowed; none: error 12, longer than 32: error 6), after which one ',' is
// skipped. `extra` is one more identifier character: '.' for file names, '#' for labels.
int OptionalName(std::string& name, uint8_t extra = 0);

// A required name: error 12 when it is absent.
bool RequiredName(std::string& name, uint8_t extra = 0);

}  // namespace tip
