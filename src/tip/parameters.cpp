#include "tip/parameters.h"

#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"

namespace tip {

namespace {
int ReadOptionalNumber(int32_t& value, bool in_parens) {
  if (TipError) return kParamError;
  if (AtLineEnd() || (in_parens && *reader.pos == ')')) return kParamAbsent;
  if (*reader.pos == ',') {
    SkipBlanks(1);
    return kParamAbsent;
  }
  const int32_t result = EvaluateExpression();
  if (TipError) return kParamError;
  value = result;
  if (*reader.pos == ',') SkipBlanks(1);
  return kParamPresent;
}
}  // namespace

int OptionalNumber(int32_t& value) { return ReadOptionalNumber(value, false); }
int OptionalNumberInParens(int32_t& value) { return ReadOptionalNumber(value, true); }

}  // namespace tip
