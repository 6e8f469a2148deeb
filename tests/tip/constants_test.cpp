// Numeric and character constants, escapes, identifiers and string parameters.
#include <climits>

#include "tip/state.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

using ConstantsTest = TipTest;

// ValueCase pairs the source text of a constant with the 32-bit value that Eval must return for
// it, with no error left behind.
struct ValueCase {
  const char* text;
  int32_t value;
};

TEST_F(ConstantsTest, Values) {
  // Worked cases: '_' groups digits anywhere after the first digit ("0x1_0000" = 65536), and 0z or
  // 0Z reads binary ("0Z1_1" = 3). Leading zeros stay decimal ("007" = 7). Decimal text past
  // INT_MAX wraps instead of failing ("2147483648" = INT_MIN). A character constant packs up to
  // four bytes with the first byte lowest ("'AB'" = 0x41 | 0x42 << 8 = 0x4241). A backslash with
  // digits is decimal ('\101' = 101), keeps only its low byte (999 & 0xFF), and '\z' reads binary
  // ('\z101' = 5).
  const ValueCase cases[] = {
      {"0x1_0000", 65536},
      {"0X1f", 31},
      {"0z1010", 10},
      {"0Z1_1", 3},
      {"1_000", 1000},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},
      {"2147483649", -2147483647},
      {"0xFFFFFFFF", -1},
      {"0z11111111111111111111111111111111", -1},
      {"'AB'", 0x4241},
      {"''", 0},
      {"'abcd'", 0x64636261},
      {"'\\n'", 10},
      {"'\\x41'", 0x41},
      {"'\\X4142'", 0x3214},
      {"'\\101'", 101},
      {"'\\999'", 999 & 0xFF},
      {"'\\z101'", 5},
      {"'\\\\'", '\\'},
      {"'\\''", '\''},
      {"'\\q'", 'q'},
      {"'\\A\\B\\T\\V'", 7 | 8 << 8 | 9 << 16 | 11 << 24},
      {"'\x82\xA0'", 0xA082},
  };
  for (const ValueCase& c : cases) {
    // Restart clears the state between cases, so the TipError check below sees only the current
    // evaluation.
    Restart();
    EXPECT_EQ(Eval(c.text), c.value) << c.text;
    EXPECT_EQ(tip::state.TipError, 0) << c.text;
  }
}

struct ErrorCase {
  const char* text;
  int error;
};

TEST_F(ConstantsTest, Errors) {
  // Code 24 is a malformed number: a prefix with no digits, '_' straight after the prefix, or a
  // digit outside the base. Code 25 is a value wider than 32 bits; hex and binary accept a full 32
  // bits, while decimal 4294967295 is already refused. Code 27 is a character constant longer than
  // four bytes, an unclosed quote, or a lead byte with nothing after it.
  const ErrorCase cases[] = {
      {"0x", 24},        {"0x_1", 24},        {"0z2", 24},          {"4294967295", 25},
      {"21474836470", 25}, {"0x1FFFFFFFF", 25}, {"0z111111111111111111111111111111111", 25},
      {"'abcde'", 27},   {"'ab", 27},         {"'\x82", 27},
  };
  for (const ErrorCase& c : cases) {
    Restart();
    Eval(c.text);
    EXPECT_EQ(tip::state.TipError, c.error) << c.text;
  }
}

// length is what ReadIdentifier returns and name is what it leaves in reader.ident. -2 marks text
// that begins with a digit, and the digits are still copied. Two-byte characters count as name
// bytes ("\x8A\xBF\x8E\x9A" gives 4), but the pair "\x81\x40" ends the name after "a".
TEST_F(ConstantsTest, Identifiers) {
  struct IdentCase {
    const char* text;
    int length;
    std::string name;
  };
  const IdentCase cases[] = {
      {"abc_9 rest", 5, "abc_9"},
      {"10", -2, "10"},
      {"\x8A\xBF\x8E\x9A=1", 4, "\x8A\xBF\x8E\x9A"},
      {"a\x81\x40" "b", 1, "a"},
      {"x.y", 1, "x"},
      {"abcdefghijabcdefghijabcdefghijab!", 32, "abcdefghijabcdefghijabcdefghijab"},
  };
  for (const IdentCase& c : cases) {
    ASSERT_TRUE(StartLine(c.text));
    EXPECT_EQ(tip::ReadIdentifier(tip::kNameLimit), c.length) << c.text;
    EXPECT_EQ(std::string(tip::state.reader.ident), c.name) << c.text;
  }
  // One byte longer than the 32-byte case still reports its full length, 33, rather than stopping
  // at 32.
  ASSERT_TRUE(StartLine("abcdefghijabcdefghijabcdefghijabc"));
  EXPECT_EQ(tip::ReadIdentifier(tip::kNameLimit), 33);

  ASSERT_TRUE(StartLine("file.ext"));
  // extra_ident_char admits one more character into names, so the '.' that ended "x.y" after one
  // byte now belongs to "file.ext".
  tip::state.reader.extra_ident_char = '.';
  EXPECT_EQ(tip::ReadIdentifier(tip::kNameLimit), 8);
}

// '?' followed by a number or a parenthesised expression appends that value in decimal to the
// name. "flag?3" reads flag3 (7). "flag?(n + 1)" with n = 2 also reads flag3, and the trailing + 1
// gives 8.
TEST_F(ConstantsTest, ComputedNames) {
  DeclareResident("int flag3, 7\nint n, 2\n");
  ASSERT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(Eval("flag?3"), 7);
  EXPECT_EQ(Eval("flag?(n + 1) + 1"), 8);
  // A name made only of '?12' reports -2, the same as text that starts with a digit, and leaves
  // "12" in ident.
  ASSERT_TRUE(StartLine("?12"));
  EXPECT_EQ(tip::ReadIdentifier(tip::kNameLimit), -2);
  EXPECT_EQ(std::string(tip::state.reader.ident), "12");
  // The appended digits count toward the length: 30 letters plus "100" gives 33.
  ASSERT_TRUE(StartLine("abcdefghijabcdefghijabcdefghij?100"));
  EXPECT_EQ(tip::ReadIdentifier(tip::kNameLimit), 33);
}

TEST_F(ConstantsTest, StringParameters) {
  struct StringCase {
    const char* text;
    std::string value;
    std::string rest;
  };
  // value is what ReadStringParam returns and rest is what remains after it. A quoted value takes
  // \" and \n escapes, and the blanks after it are skipped up to a comma, which is left in place.
  // An unquoted value ends at a comma or a blank, and blanks before the next word are skipped
  // ("plain  next" leaves "next"). A 0x5C byte after a lead byte is kept as it is rather than
  // starting an escape. "\0" ends the value.
  const StringCase cases[] = {
      {"\"a b\\\"c\"  , x", "a b\"c", ", x"},
      {"plain,next", "plain", ",next"},
      {"plain  next", "plain", "next"},
      {"\"\x95\x5C\\n\"", "\x95\x5C\n", ""},
      {"\"cut\\0here\"", "cut", ""},
  };
  for (const StringCase& c : cases) {
    ASSERT_TRUE(StartLine(c.text));
    EXPECT_EQ(std::string(tip::ReadStringParam()), c.value) << c.text;
    EXPECT_EQ(Rest(), c.rest) << c.text;
  }
  // A string with no closing quote raises 28.
  ASSERT_TRUE(StartLine("\"open"));
  tip::ReadStringParam();
  EXPECT_EQ(tip::state.TipError, 28);
}

}  // namespace
}  // namespace tiptest
