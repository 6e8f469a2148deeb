#pragma once
// The expression reader: 32-bit wrap-around integer arithmetic on twelve precedence levels,
// assignments inside expressions, prefix and postfix increments and the built-in functions.
#include <cstdint>

namespace tip {

// Where the expression reader stands: the operator read ahead (a token code private to the
// reader, 0 for none) and where it began, and how deeply the expression being read is nested.
struct ExpressionState {
  uint8_t pending_token = 0;
  const uint8_t* pending_resume = nullptr;
  int nesting = 0;
};

// Evaluates a full expression at the read position. The read position ends where the first
// text that is not part of the expression begins. After an error the value is 0.
int32_t EvaluateExpression();

// Evaluates one primary: a constant, a variable, a function call, a parenthesised expression or
// a prefix operator applied to one of these; blanks after it are skipped.
int32_t EvaluatePrimary();

}  // namespace tip
