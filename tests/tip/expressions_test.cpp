// Operators, precedence, wrap-around, assignments, increments and expression errors.
#include <climits>

#include "tip/state.h"
#include "tip/variables.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

class ExpressionsTest : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    // a, b, x and y use the full 32-bit range, while v (0..10) and w (0..1000) are small enough
    // for clamping to show.
    DeclareResident("int a\nint b\nint x\nint y\nint v, 0, 0, 10\nint w, 0, 0, 1000\n");
    ASSERT_EQ(tip::state.TipError, 0);
  }
  // Var reads a variable by evaluating its name as an expression.
  int32_t Var(const char* name) { return Eval(name); }
};

struct ValueCase {
  const char* text;
  int32_t value;
};

TEST_F(ExpressionsTest, OperatorsAndPrecedence) {
  // Division and % truncate toward zero (7 / -2 = -3, -7 % 2 = -1), while >> on a negative rounds
  // down (-7 >> 1 = -4). Shift counts wrap at 32 (1 << 33 = 2). Comparisons chain from the left
  // and give 0 or 1 (3 > 2 > 1 is 1 > 1, which is 0). & binds looser than == (6 & 1 = 0), and "1 |
  // 2 ^ 3 & 4" is 1 | (2 ^ 0) = 3. <>, ><, =!, =< and => are alternate spellings. Arithmetic wraps
  // at 32 bits, and INT_MIN / -1 gives INT_MIN with remainder 0.
  const ValueCase cases[] = {
      {"7 / -2", -3},       {"7 % -2", 1},          {"-7 / 2", -3},        {"-7 % 2", -1},
      {"-7 >> 1", -4},      {"1 << 33", 2},         {"1 << 31", INT_MIN},  {"-1 >> 40", -1},
      {"1 < 2 < 3", 1},     {"3 > 2 > 1", 0},       {"2 + 3 * 4", 14},     {"(2 + 3) * 4", 20},
      {"10 - 2 - 3", 5},    {"2 * 3 % 4", 2},       {"1 | 2 ^ 3 & 4", 3},  {"6 & 3 == 3", 0},
      {"1 + 2 << 1", 6},    {"1 << 2 < 5", 1},      {"0 || 0 && 1", 0},    {"1 || 0 && 0", 1},
      {"5 == 5", 1},        {"5 != 4", 1},          {"5 <> 5", 0},         {"5 >< 4", 1},
      {"5 =! 4", 1},        {"5 =< 5", 1},          {"5 => 6", 0},         {"5 <= 4", 0},
      {"5 >= 5", 1},        {"3 && 4", 1},          {"0 || -2", 1},        {"!0", 1},
      {"!7", 0},            {"~0", -1},             {"-(-3)", 3},          {"- 4 * 2", -8},
      {"!!5", 1},           {"-2147483648 / -1", INT_MIN},                 {"-2147483648 % -1", 0},
      {"2147483647 + 1", INT_MIN},                  {"65536 * 65536", 0},  {"-2147483648 - 1", INT_MAX},
      {"1 +2", 3},          {"((((1))))", 1},       {"0x10 * 'A'", 0x410},
  };
  for (const ValueCase& c : cases) {
    EXPECT_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(tip::state.TipError, 0) << c.text;
  }
}

TEST_F(ExpressionsTest, Assignments) {
  // Assignment groups to the right: b gets 5 first, and that value is assigned to a.
  EXPECT_EQ(Eval("a = b = 5"), 5);
  EXPECT_EQ(Var("a"), 5);
  EXPECT_EQ(Var("b"), 5);
  EXPECT_EQ(Eval("a += 2 * 3"), 11);
  // The inner assignment yields 20, not the clamped 10 it stores, so x receives 20.
  EXPECT_EQ(Eval("x = (v = 20)"), 20);
  EXPECT_EQ(Var("v"), 10);
  EXPECT_EQ(Var("x"), 20);
  EXPECT_EQ(Eval("v = -5"), -5);
  EXPECT_EQ(Var("v"), 0);
  // The cases run in order on one variable: 7 - 10 = -3, * -4 = 12, / 5 = 2, % 2 = 0, | 12 = 12, &
  // 10 = 8, ^ 3 = 11, << 33 (a shift of 1) = 22, >> 2 = 5.
  const ValueCase compound[] = {
      {"a = 7", 7},   {"a -= 10", -3}, {"a *= -4", 12}, {"a /= 5", 2},  {"a %= 2", 0},
      {"a |= 12", 12}, {"a &= 10", 8}, {"a ^= 3", 11},  {"a <<= 33", 22}, {"a >>= 2", 5},
  };
  for (const ValueCase& c : compound) EXPECT_EQ(Eval(c.text), c.value) << c.text;
  EXPECT_EQ(Var("a"), 5);
  EXPECT_EQ(Eval("(a) = 9"), 9);
  EXPECT_EQ(Var("a"), 9);
}

TEST_F(ExpressionsTest, Increments) {
  Eval("w = 5");
  // Postfix forms return the old value and prefix forms the new one: 5 → 6, 7, back to 6, then 5.
  EXPECT_EQ(Eval("w++"), 5);
  EXPECT_EQ(Var("w"), 6);
  EXPECT_EQ(Eval("++w"), 7);
  EXPECT_EQ(Eval("w --"), 7);
  EXPECT_EQ(Eval("-- w"), 5);
  // With w = 5, "w - -w" is 5 - (-5), which is 10.
  EXPECT_EQ(Eval("w - -w"), 10);
  // "w+++1" reads as w++ + 1: 5 + 1 = 6, and w becomes 6.
  EXPECT_EQ(Eval("w+++1"), 6);
  EXPECT_EQ(Var("w"), 6);
  // «a--b» is a postfix decrement of a followed by b: the expression ends before b.
  Eval("a = 3");
  EXPECT_EQ(Eval("a--b"), 3);
  EXPECT_EQ(Rest(), "b");
  EXPECT_EQ(Var("a"), 2);
  // «5++» ends the expression before the ++.
  EXPECT_EQ(Eval("5++"), 5);
  EXPECT_EQ(Rest(), "++");
}

TEST_F(ExpressionsTest, EqualsFormsAreTokens) {
  Eval("y = 0");
  Eval("x = 4");
  // Without spaces, "=!" is the not-equal operator: 4 != 0 gives 1, and x is left at 4.
  EXPECT_EQ(Eval("x=!y"), 1);
  EXPECT_EQ(Var("x"), 4);
  // With a space, this is an assignment of !y, which is 1.
  EXPECT_EQ(Eval("x = !y"), 1);
  EXPECT_EQ(Var("x"), 1);
  // "=<" is less-or-equal: 1 <= 5, and nothing is assigned.
  EXPECT_EQ(Eval("x=<5"), 1);
  EXPECT_EQ(Var("x"), 1);
  // A character followed by '=' that no level accepts ends the expression.
  EXPECT_EQ(Eval("x ~= 3"), 1);
  EXPECT_EQ(Rest(), "~= 3");
}

// && and || do not short-circuit: the assignment on the right runs even when the left side decides
// the result.
TEST_F(ExpressionsTest, BothOperandsAreAlwaysEvaluated) {
  Eval("a = 0");
  EXPECT_EQ(Eval("a && (b = 5)"), 0);
  EXPECT_EQ(Var("b"), 5);
  EXPECT_EQ(Eval("1 || (b = 6)"), 1);
  EXPECT_EQ(Var("b"), 6);
}

// Evaluation stops at the first text that continues no expression, and leaves the reader there for
// the caller.
TEST_F(ExpressionsTest, ExpressionEndsAtTheFirstForeignText) {
  EXPECT_EQ(Eval("1 + 2 ) rest"), 3);
  EXPECT_EQ(Rest(), ") rest");
  EXPECT_EQ(Eval("4, 5"), 4);
  EXPECT_EQ(Rest(), ", 5");
  EXPECT_EQ(Eval("6 goto x"), 6);
  EXPECT_EQ(Rest(), "goto x");
}

struct ErrorCase {
  const char* text;
  int error;
};

TEST_F(ExpressionsTest, Errors) {
  // Code 26 is division by zero. Code 20 is an undefined name, a missing operand, or a leading
  // unary +. Code 40 is an assignment or increment whose target is not a variable. Code 22 is a
  // missing ')'. Code 21 is a function without parentheses. Code 23 is an argument out of range:
  // rnd accepts 2..32767, and chr_x and chr_y accept 0..255. Code 12 is a missing argument. Code 3
  // is a system call with no known selector.
  const ErrorCase cases[] = {
      {"1 / 0", 26},          {"1 % 0", 26},        {"a /= 0", 26},      {"undefined", 20},
      {"1 +", 20},            {"++", 20},           {"++5", 40},         {"(1", 22},
      {"map_event", 21},      {"rnd(1)", 23},       {"rnd(32768)", 23},  {"system(3)", 3},
      {"system()", 3},        {"system(2, 3)", 23}, {"5 = 3", 40},       {"+1", 20},
      {"rnd", 21},            {"rnd(2", 22},        {"rnd()", 12},       {"rnd(2, 3)", 22},
      {"abcdefghijabcdefghijabcdefghijabc", 6},     {"system(100, 2)", 23},
      {"system(201, 0)", 12}, {"system(201, 2, 0)", 23},                 {"chr_x(256)", 23},
      {"chr_y(-1)", 23},      {"system(1, x y)", 22},
  };
  for (const ErrorCase& c : cases) {
    // Each case starts from a fresh state with the variables declared again, so an earlier error
    // cannot hide this one.
    Restart();
    DeclareResident("int a\nint x\nint y\n");
    Eval(c.text);
    EXPECT_EQ(tip::state.TipError, c.error) << c.text;
  }
}

TEST_F(ExpressionsTest, DivisionByZeroStoresNothing) {
  DeclareResident("int a, 4\n");
  Eval("a %= 0");
  EXPECT_EQ(tip::state.TipError, 26);
  // The variable is read straight from storage rather than through Eval, showing that the failed a
  // %= 0 left 4 in place.
  EXPECT_EQ(tip::ReadVariable(tip::ElementOf(*tip::LookupName("a"), 0)), 4);
}

// Deep nesting of parentheses or of unary '!' raises 20 rather than recursing without limit.
TEST_F(ExpressionsTest, DeepNestingIsRefusedNotOverflowed) {
  const std::string deep = std::string(1900, '(') + "1" + std::string(1900, ')');
  Eval(deep);
  EXPECT_EQ(tip::state.TipError, 20);
  Restart();
  Eval(std::string(3999, '!') + "1");
  EXPECT_EQ(tip::state.TipError, 20);
}

}  // namespace
}  // namespace tiptest
