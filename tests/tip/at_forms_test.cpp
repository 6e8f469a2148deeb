// The '@' forms: number formatting and macro pasting, by phase.
#include "tip/state.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

using AtFormsTest = TipTest;

// One number-form line and the bytes expected at the start of its expansion; only expected.size()
// bytes are compared, so any text after them is ignored.
struct FormCase {
  const char* line;
  std::string expected;
};

TEST_F(AtFormsTest, NumberFormsDuringSceneRuns) {
  const FormCase cases[] = {
      {"@(7, 3, '0')", "007"},
      {"@(255, 1, ' ', 16)", "FF"},
      {"@(-5)", "-5"},
      {"@(-1, 1, ' ', 16)", "FFFFFFFF"},
      {"@(5,,,2)", "101"},
      {"@(35, 0, ' ', 36)", "Z"},
      {"@(10, 4, ' ', 99)", "  10"},
      {"x@(1)y", "x1y"},
      {"@[12, 4)", "\x81\x40\x81\x40\x82\x50\x82\x51"},
      {"@[-3, 3, '*')", "\x2A\x00\x81\x7C\x82\x52"},
      {"@(1, 99, '.')", std::string(32, '.') + "1"},
  };
  // Cases run one after another without Restart; a case counts as read only when TipError is 0
  // after ReadLogicalLine.
  for (const FormCase& c : cases) {
    LoadScene(c.line);
    bool read = false;
    tip::ReadLogicalLine();
    read = tip::state.TipError == 0;
    EXPECT_TRUE(read) << c.line;
    const char* line = reinterpret_cast<const char*>(tip::state.reader.line);
    EXPECT_EQ(std::string(line, line + c.expected.size()), c.expected) << c.line;
  }
}

// In both load passes, number forms and unknown macros pass through exactly as written.
TEST_F(AtFormsTest, LoadPassesCopyFormsUnchanged) {
  LoadScene("a @(1) @[2) @later@ b", tip::kFirstPass);
  EXPECT_EQ(NextLine(), "a @(1) @[2) @later@ b");
  LoadScene("@(1) @[2)", tip::kSecondPass);
  EXPECT_EQ(NextLine(), "@(1) @[2)");
}

TEST_F(AtFormsTest, MacroPasting) {
  // Q's value is a quoted string with escaped quotes, and it pastes as its contents without the
  // outer quotes; in '@NAME@X' the second '@' ends the name, so X follows directly.
  DeclareResident("macro NAME, ab\nmacro Q, \"say \\\"hi\\\"\"\n");
  ASSERT_EQ(tip::state.TipError, 0);
  LoadScene("@NAME@X @NAME Y @Q");
  EXPECT_EQ(NextLine(), "abX ab Y say \"hi\"");
}

struct ErrorCase {
  const char* line;
  int phase;
  int error;
};

TEST_F(AtFormsTest, Errors) {
  const ErrorCase cases[] = {
      {"a @ b", tip::kSceneRun, 6},
      {"a @1x", tip::kSceneRun, 6},
      {"@abcdefghijabcdefghijabcdefghijabc", tip::kSceneRun, 6},
      {"\"a@b\"", tip::kSceneRun, 30},
      {"@undefined", tip::kSecondPass, 30},
      {"@()", tip::kSceneRun, 35},
      {"@(", tip::kSceneRun, 35},
      {"@(1", tip::kSceneRun, 36},
      {"@(1,2,3,4,5)", tip::kSceneRun, 36},
      {"@(1, nothing)", tip::kSceneRun, 20},
  };
  // Each case calls Restart first, unlike the number-form loop, because every case here ends in an
  // error.
  for (const ErrorCase& c : cases) {
    Restart();
    LoadScene(c.line, c.phase);
    bool read = true;
    NextLine(&read);
    EXPECT_FALSE(read) << c.line;
    EXPECT_EQ(tip::state.TipError, c.error) << c.line;
  }
}

TEST_F(AtFormsTest, FirstPassKeepsUnknownMacroForLater) {
  // In the first pass an undefined macro is kept as written with no error, while the second pass
  // rejects the same kind of line (see Errors).
  LoadScene("@later@x", tip::kFirstPass);
  EXPECT_EQ(NextLine(), "@later@x");
  EXPECT_EQ(tip::state.TipError, 0);
}

}  // namespace
}  // namespace tiptest
