/*
 * Reads statement and function parameters at the read position. Each reader first checks for a
 * pending error, answers error, absent or present, and on success moves past one trailing comma.
 * The Required forms wrap the Optional ones and turn absent into the caller's error code.
 */
#include "tip/parameters.h"

#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace tip {

namespace {
int ReadOptionalNumber(int32_t& value, bool in_parens) {
  if (state.TipError) return kParamError;
  // At ')' the value is absent and the parenthesis is left for the caller.
  if (AtLineEnd() || (in_parens && *state.reader.pos == ')')) return kParamAbsent;
  if (*state.reader.pos == ',') {
    SkipBlanks(1);
    return kParamAbsent;
  }
  const int32_t result = EvaluateExpression();
  if (state.TipError) return kParamError;
  // The value is written only after a clean evaluation, so an absent or failed parameter keeps the
  // caller's default.
  value = result;
  if (*state.reader.pos == ',') SkipBlanks(1);
  return kParamPresent;
}
}  // namespace

int OptionalNumber(int32_t& value) { return ReadOptionalNumber(value, false); }
int OptionalNumberInParens(int32_t& value) { return ReadOptionalNumber(value, true); }

bool RequiredNumber(int32_t& value, int missing_code) {
  const int answer = OptionalNumber(value);
  if (answer == kParamAbsent) Raise(missing_code);
  return answer == kParamPresent;
}

bool InRange(int32_t value, int32_t low, int32_t high) {
  if (value >= low && value <= high) return true;
  Raise(kErrorOutOfRange);
  return false;
}

bool RequiredComma(int missing_code) {
  if (state.TipError) return false;
  if (*state.reader.pos == ',') {
    SkipBlanks(1);
    return true;
  }
  Raise(missing_code);
  // With missing_code 0 a missing comma still answers true.
  return missing_code == 0;
}

int OptionalName(std::string& name, uint8_t extra) {
  if (state.TipError) return kParamError;
  if (AtLineEnd()) return kParamAbsent;
  if (*state.reader.pos == ',') {
    SkipBlanks(1);
    return kParamAbsent;
  }
  // The extra character counts for this identifier only; resetting it afterwards keeps later reads
  // from taking it.
  state.reader.extra_ident_char = extra;
  const int length = ReadIdentifier(kNameLimit);
  state.reader.extra_ident_char = 0;
  if (state.TipError) return kParamError;
  if (length == 0 || length > kNameLimit) {
    RaiseAt(length == 0 ? kErrorBadParameter : kErrorIdentifierTooLong, state.reader.ident_start);
    return kParamError;
  }
  name.assign(IdentText());
  SkipBlanks();
  if (*state.reader.pos == ',') SkipBlanks(1);
  return kParamPresent;
}

bool RequiredName(std::string& name, uint8_t extra) {
  const int answer = OptionalName(name, extra);
  if (answer == kParamAbsent) RaiseAt(kErrorBadParameter, state.reader.pos);
  return answer == kParamPresent;
}

bool RequiredArgument(int32_t& value, int missing_code) {
  const int answer = OptionalNumberInParens(value);
  if (answer == kParamAbsent) Raise(missing_code);
  return answer == kParamPresent;
}

// Absent and present both count as success.
bool OptionalArgument(int32_t& value) { return OptionalNumberInParens(value) != kParamError; }

}  // namespace tip
