/*
 * Evaluates integer expressions straight from the script text by recursive descent. Assignment
 * handles level 1 right to left. Binary climbs levels 2 to 11 over operands from Unary, which
 * reads prefix operators, constants, parentheses, variables and calls. ReadToken reads operators
 * one ahead into state.expression, and Binary and Assignment inspect them through PendingToken.
 * EvaluateExpression puts the read position back where that unused token began. Arithmetic wraps
 * in 32 bits through unsigned casts.
 */
#include "tip/expressions.h"

#include <limits>

#include "tip/errors.h"
#include "tip/identifier_table.h"
#include "tip/reader.h"
#include "tip/registry.h"
#include "tip/state.h"
#include "tip/tokens.h"
#include "tip/variables.h"

namespace tip {

namespace {
// The order matters: kPrecedence is indexed by these values, and IsAssignment relies on kAssign to
// kShrAssign being contiguous.
enum Token : uint8_t {
  kEnd,    // the end of the line, or a character that is no operator
  kDead,   // a character followed by '=' that no level accepts
  kIncrement,
  kDecrement,
  kAssign,
  kAddAssign,
  kSubAssign,
  kMulAssign,
  kDivAssign,
  kModAssign,
  kAndAssign,
  kXorAssign,
  kOrAssign,
  kShlAssign,
  kShrAssign,
  kLogicalOr,
  kLogicalAnd,
  kBitOr,
  kBitXor,
  kBitAnd,
  kEqual,
  kNotEqual,
  kLess,
  kGreater,
  kLessEqual,
  kGreaterEqual,
  kShl,
  kShr,
  kAdd,
  kSub,
  kMul,
  kDiv,
  kMod,
};

// Binding strength of the two-operand operators (2 loosest, 11 tightest); 0 for the others.
constexpr uint8_t kPrecedence[] = {
    0, 0, 0, 0,                          // end, dead, ++, --
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     // assignments
    2, 3, 4, 5, 6, 7, 7, 8, 8, 8, 8, 9, 9, 10, 10, 11, 11, 11};
static_assert(sizeof kPrecedence == kMod + 1);

// Nesting limit for parentheses, prefix operators, function arguments and computed names:
// keeps a hostile line from exhausting the stack.
constexpr int kMaxNesting = 500;

static_assert(kEnd == 0, "ExpressionState starts with no token read ahead");

Token PendingToken() { return static_cast<Token>(state.expression.pending_token); }

bool IsAssignment(Token t) { return t >= kAssign && t <= kShrAssign; }

Token EqualsForm(uint8_t first) {
  switch (first) {
    case '!': return kNotEqual;
    case '<': return kLessEqual;
    case '>': return kGreaterEqual;
    case '=': return kEqual;
    case '+': return kAddAssign;
    case '-': return kSubAssign;
    case '*': return kMulAssign;
    case '/': return kDivAssign;
    case '%': return kModAssign;
    case '&': return kAndAssign;
    case '^': return kXorAssign;
    case '|': return kOrAssign;
    default: return kDead;
  }
}

// Classifies the operator at `p`; `length` receives its length in bytes.
Token Classify(const uint8_t* p, int& length) {
  // Returns kDead for any other character followed by '='; its precedence 0 stops the expression.
  const uint8_t a = p[0], b = p[1];
  length = 2;
  if (IsLineEndByte(a)) return kEnd;
  // Checked before the two-character forms, so "==" is kEqual and "&=" is kAndAssign. "<<=" still
  // reaches the '<' case, because its second byte is '<'.
  if (b == '=') return EqualsForm(a);
  switch (a) {
    case '<':
      // "<>", "><", "=!", "=<" and "=>" are accepted as alternative spellings of the comparisons.
      if (b == '>') return kNotEqual;
      if (b != '<') break;
      length = p[2] == '=' ? 3 : 2;
      return length == 3 ? kShlAssign : kShl;
    case '>':
      if (b == '<') return kNotEqual;
      if (b != '>') break;
      length = p[2] == '=' ? 3 : 2;
      return length == 3 ? kShrAssign : kShr;
    case '=':
      if (b == '!') return kNotEqual;
      if (b == '<') return kLessEqual;
      if (b == '>') return kGreaterEqual;
      break;
    case '&':
      if (b == '&') return kLogicalAnd;
      break;
    case '|':
      if (b == '|') return kLogicalOr;
      break;
    case '+':
      if (b == '+') return kIncrement;
      break;
    case '-':
      if (b == '-') return kDecrement;
      break;
    default: break;
  }
  length = 1;
  switch (a) {
    case '<': return kLess;
    case '>': return kGreater;
    case '=': return kAssign;
    case '&': return kBitAnd;
    case '|': return kBitOr;
    case '^': return kBitXor;
    case '+': return kAdd;
    case '-': return kSub;
    case '*': return kMul;
    case '/': return kDiv;
    case '%': return kMod;
    default: return kEnd;
  }
}

void ReadToken() {
  ExpressionState& expression = state.expression;
  // pending_resume is recorded before the token is consumed, so EvaluateExpression can step back
  // over an operator no level used. kEnd is never consumed.
  expression.pending_resume = state.reader.pos;
  if (state.TipError) {
    expression.pending_token = kEnd;
    return;
  }
  state.reader.token_start = state.reader.pos;
  int length;
  const Token token = Classify(state.reader.pos, length);
  expression.pending_token = token;
  if (token != kEnd) SkipBlanks(length);
}

// Comparisons and logical operators yield 0 or 1. Shift counts are masked to 0..31, so 1 << 33
// gives 2, and >> on the signed left keeps the sign: -8 >> 1 is -4.
int32_t Apply(Token op, int32_t left, int32_t right) {
  const auto a = static_cast<uint32_t>(left), b = static_cast<uint32_t>(right);
  switch (op) {
    case kLogicalOr: return left != 0 || right != 0;
    case kLogicalAnd: return left != 0 && right != 0;
    case kBitOr: case kOrAssign: return static_cast<int32_t>(a | b);
    case kBitXor: case kXorAssign: return static_cast<int32_t>(a ^ b);
    case kBitAnd: case kAndAssign: return static_cast<int32_t>(a & b);
    case kEqual: return left == right;
    case kNotEqual: return left != right;
    case kLess: return left < right;
    case kGreater: return left > right;
    case kLessEqual: return left <= right;
    case kGreaterEqual: return left >= right;
    case kShl: case kShlAssign: return static_cast<int32_t>(a << (b & 31));
    case kShr: case kShrAssign: return left >> (b & 31);
    case kAdd: case kAddAssign: return static_cast<int32_t>(a + b);
    case kSub: case kSubAssign: return static_cast<int32_t>(a - b);
    case kMul: case kMulAssign: return static_cast<int32_t>(a * b);
    case kDiv: case kDivAssign:
      // A divisor of -1 is handled apart, because -2147483648 / -1 and -2147483648 % -1 are not
      // representable. Negation through unsigned gives -2147483648 again, and the remainder is 0.
      if (right == -1) return static_cast<int32_t>(0u - a);
      return left / right;
    case kMod: case kModAssign:
      if (right == -1) return 0;
      return left % right;
    default: return right;
  }
}

bool DividesByZero(Token op, int32_t right) {
  return right == 0 && (op == kDiv || op == kMod || op == kDivAssign || op == kModAssign);
}

int32_t Unary();

// «++name» or «--name».
int32_t PrefixStep(int32_t step) {
  // Skips the two signs and the blanks after them; a false result is an expression error.
  if (!SkipBlanks(2)) {
    Raise(kErrorExpression);
    return 0;
  }
  if (!ResolveVariable()) return 0;
  // The prefix form returns the stepped value; with x = 5, "++x" gives 6.
  const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(ReadCurrentVariable()) +
                                             static_cast<uint32_t>(step));
  WriteCurrentVariable(value);
  SkipBlanks();
  return value;
}

// Requires the ')' that closes a parenthesised expression or a function's arguments.
int32_t CloseParenthesis(int32_t value) {
  // With an error already pending, it returns 0 without raising, so the first error stays.
  if (state.TipError) return 0;
  if (*state.reader.pos != ')') {
    Raise(kErrorUnclosedParen);
    return 0;
  }
  SkipBlanks(1);
  return value;
}

int32_t CallFunction(FunctionHandler handler) {
  SkipBlanks();
  if (*state.reader.pos != '(') {
    Raise(kErrorNoOpenParen);
    return 0;
  }
  SkipBlanks(1);
  // The handler reads its own arguments after '(' and leaves the read position at the ')'.
  return CloseParenthesis(handler());
}

// A variable (with its postfix step) or a function call.
int32_t NamedPrimary() {
  const int length = ReadIdentifier(kNameLimit);
  const uint8_t* name_start = state.reader.ident_start;
  if (state.TipError) return 0;
  if (length > kNameLimit) {
    RaiseAt(kErrorIdentifierTooLong, name_start);
    return 0;
  }
  const IdentRecord* record = length > 0 ? LookupName(IdentText()) : nullptr;
  if (record && record->kind == kVariableKind) {
    if (!SelectVariable(*record)) return 0;
    const int32_t value = ReadCurrentVariable();
    SkipBlanks();
    const uint8_t* p = state.reader.pos;
    // A postfix step returns the value read before the step: with x = 5, "x++" gives 5 and stores
    // 6. Adding ~0u wraps to a decrement.
    if ((p[0] == '+' && p[1] == '+') || (p[0] == '-' && p[1] == '-')) {
      const uint32_t step = p[0] == '+' ? 1u : ~0u;
      WriteCurrentVariable(static_cast<int32_t>(static_cast<uint32_t>(value) + step));
      SkipBlanks(2);
    }
    return value;
  }
  // Only names unknown as identifiers are tried as functions, so an identifier shadows a function
  // of the same name. A non-variable identifier, such as a macro, ends at the error below.
  if (length > 0 && !record) {
    if (FunctionHandler handler = FindFunction(IdentText())) return CallFunction(handler);
  }
  RaiseAt(kErrorExpression, name_start);
  return 0;
}

int32_t UnaryBody() {
  state.reader.token_start = state.reader.pos;
  const uint8_t c = state.reader.pos[0], next = state.reader.pos[1];
  // Tested before the single '-', so "--x" is a prefix decrement rather than a double negation.
  if ((c == '+' || c == '-') && next == c) return PrefixStep(c == '+' ? 1 : -1);
  if (c == '!') {
    SkipBlanks(1);
    // Yields 1 for 0 and 0 for any other value.
    return Unary() == 0;
  }
  if (c == '~') {
    SkipBlanks(1);
    return static_cast<int32_t>(~static_cast<uint32_t>(Unary()));
  }
  if (c == '-') {
    SkipBlanks(1);
    // Negation wraps: -(-2147483648) stays -2147483648.
    return static_cast<int32_t>(0u - static_cast<uint32_t>(Unary()));
  }
  if (c == '\'') {
    const int32_t value = ReadCharConstant();
    SkipBlanks();
    return value;
  }
  if (c == '(') {
    SkipBlanks(1);
    return CloseParenthesis(EvaluateExpression());
  }
  if (c >= '0' && c <= '9') return ReadNumber();
  return NamedPrimary();
}

int32_t Unary() {
  if (state.TipError) return 0;
  int& nesting = state.expression.nesting;
  // Every operand passes through here, so parentheses, prefix chains and arguments all count
  // against kMaxNesting.
  if (nesting >= kMaxNesting) {
    Raise(kErrorExpression);
    return 0;
  }
  ++nesting;
  const int32_t value = UnaryBody();
  --nesting;
  return state.TipError ? 0 : value;
}

// Levels 2 to 11 by precedence climbing: both operands are always evaluated.
int32_t Binary(int lowest) {
  int32_t left = Unary();
  ReadToken();
  for (;;) {
    const Token op = PendingToken();
    const int precedence = kPrecedence[op];
    if (precedence == 0 || precedence < lowest) return left;
    // The inner call takes only tighter operators and leaves the token that stopped it pending, so
    // the loop re-checks that token. "8-3-2" gives (8-3)-2 = 3, and "1+2*3" gives 1+6 = 7.
    const int32_t right = Binary(precedence + 1);
    if (state.TipError) return 0;
    // Tested before Apply, which would otherwise divide by zero.
    if (DividesByZero(op, right)) {
      Raise(kErrorDivisionByZero);
      return left;
    }
    left = Apply(op, left, right);
  }
}

// Level 1: assignments, right-associative; the value is the one computed before clamping.
int32_t Assignment() {
  // Cleared so that target.valid reflects only a variable selected while reading the left side.
  state.CurrentVariable.valid = false;
  const int32_t left = Binary(2);
  const Token op = PendingToken();
  if (!IsAssignment(op) || state.TipError) return left;
  // Saved before the right side, which may select other variables: in "a = b = 1", b is selected
  // and written first. The target is then restored so that the outer write goes to a.
  const VariableRef target = state.CurrentVariable;
  const int32_t right = Assignment();
  state.CurrentVariable = target;
  if (state.TipError) return 0;
  if (!target.valid) {
    Raise(kErrorNotAVariable);
    return 0;
  }
  if (DividesByZero(op, right)) {
    Raise(kErrorDivisionByZero);
    return left;
  }
  // Compound forms combine the left value already read: with a = 5, "a += 2" applies kAddAssign to
  // 5 and 2 and writes 7.
  const int32_t value = op == kAssign ? right : Apply(op, left, right);
  WriteCurrentVariable(value);
  return value;
}
}  // namespace

int32_t EvaluateExpression() {
  state.expression.pending_resume = state.reader.pos;
  const int32_t value = Assignment();
  // Undoes the one-token look-ahead. In "3 ++", the "++" is read as a token, has no use at any
  // level, and the position returns to its start.
  state.reader.pos = state.expression.pending_resume;
  return state.TipError ? 0 : value;
}

// No operator is read ahead here, so there is no look-ahead to undo.
int32_t EvaluatePrimary() { return Unary(); }

}  // namespace tip
