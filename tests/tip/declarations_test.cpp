// Declarations, storage layout, clamping, the history rule and the declaration errors.
#include "game/slot_files.h"
#include "tip/identifier_table.h"
#include "tip/state.h"
#include "tip/variables.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

using DeclarationsTest = TipTest;

// These return the raw bytes of the resident area and of the history body, so tests can check the
// bit layout directly.
const std::vector<uint8_t>& Resident() { return tip::state.areas.resident; }
const std::vector<uint8_t>& History() { return tip::state.HistoryBody.bytes; }

TEST_F(DeclarationsTest, LayoutAndClamping) {
  DeclareResident(
      "int a, 300, 0, 255\n"   // byte 0: clamped to 255
      "int b, 0, 0, 1\n"       // byte 1: one bit
      "int c, 0, 0, 1, 20\n"   // bytes 2-4: 20 bits
      "int d, 5, 10, 20\n"     // byte 5: holds 10, stores 0
      "int w, -1, -1, 300\n"   // bytes 6-7: 16 bits
      "int big\n"              // bytes 8-11: 32 bits
      "int e, , , , 1\n");     // bytes 12-15: a one-element array
  ASSERT_EQ(tip::state.TipError, 0);
  ASSERT_EQ(Resident().size(), 16u);
  EXPECT_EQ(Resident()[0], 255);
  EXPECT_EQ(Resident()[5], 0);
  EXPECT_EQ(Eval("d"), 10);
  EXPECT_EQ(Eval("w"), -1);
  // An assignment yields the value as written, but the stored value is clamped to the range: a =
  // -1 returns -1, yet a then reads its minimum 0.
  EXPECT_EQ(Eval("a = -1"), -1);
  EXPECT_EQ(Eval("a"), 0);
  // The 20 one-bit elements of c are packed from bit 0 of byte 2, so element 19 is bit 3 of byte 4
  // (16 + 3), which gives 0x08.
  EXPECT_EQ(Eval("c[19] = 1"), 1);
  EXPECT_EQ(Resident()[4], 0x08);
  // b = 7 returns 7 but stores the one-bit maximum 1.
  EXPECT_EQ(Eval("b = 7"), 7);
  EXPECT_EQ(Resident()[1], 1);
  // The low byte of a 32-bit variable comes first: -2 puts 0xFE in byte 8.
  EXPECT_EQ(Eval("big = -2"), -2);
  EXPECT_EQ(Resident()[8], 0xFE);
  EXPECT_EQ(Resident()[11], 0x7F);
  EXPECT_EQ(Eval("e[0] = 5"), 5);
  // Naming an array without an index raises 42, even for a one-element array.
  Eval("e");
  EXPECT_EQ(tip::state.TipError, 42);
}

TEST_F(DeclarationsTest, ArrayIndexErrors) {
  // Each index outside 0..3 raises 44. A missing ']' raises 43, and the bare array name raises 42.
  // Indexing a plain variable with [0] is accepted without error.
  const std::pair<const char*, int> cases[] = {
      {"arr[4]", 44}, {"arr[-1]", 44}, {"arr[1", 43}, {"arr", 42}, {"plain[0]", 0}};
  for (const auto& [text, error] : cases) {
    Restart();
    DeclareResident("int arr, , , , 4\nint plain\n");
    Eval(text);
    EXPECT_EQ(tip::state.TipError, error) << text;
  }
}

TEST_F(DeclarationsTest, HistoryVariablesOnlyGrowAndSurviveReloads) {
  const char* script = "hist h, 0, 0, 10\nhist g, 3\n";
  DeclareResident(script);
  ASSERT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(Eval("g"), 3);
  // History variables only grow: h = 3 after h = 7 still returns 3, but h keeps 7.
  Eval("h = 7");
  EXPECT_EQ(Eval("h = 3"), 3);
  EXPECT_EQ(Eval("h"), 7);
  // Reloading the resident script with the same declarations keeps the values.
  DeclareResident(script);
  EXPECT_EQ(Eval("h"), 7);
  // A changed set of history declarations clears them once.
  DeclareResident("hist h, 0, 0, 10\nhist g, 3\nhist added, 0, 0, 1\n");
  // h falls back to 0 and g to its declared 3, and the three declarations take 6 history bytes.
  EXPECT_EQ(Eval("h"), 0);
  EXPECT_EQ(Eval("g"), 3);
  EXPECT_EQ(History().size(), 6u);
}

// The unchanged declaration is kept, so its new initial value 5 is treated like an assignment
// below the stored 9 and does not replace it.
TEST_F(DeclarationsTest, HistoryInitialValueFollowsTheHistoryRuleOnKeptAreas) {
  DeclareResident("hist h, 2\n");
  Eval("h = 9");
  DeclareResident("hist h, 5\n");
  EXPECT_EQ(Eval("h"), 9);
}

TEST_F(DeclarationsTest, MacrosAndVariablesShareOneNamespace) {
  DeclareResident("macro greet, hello\nint counter\n");
  ASSERT_EQ(tip::state.TipError, 0);
  const tip::IdentRecord* macro = tip::LookupName("greet");
  ASSERT_NE(macro, nullptr);
  EXPECT_EQ(macro->kind, tip::kMacroKind);
  EXPECT_EQ(tip::MacroText(macro->value), "hello");
  // A macro name is not a value in an expression, so using it raises 20.
  Eval("greet");
  EXPECT_EQ(tip::state.TipError, 20);
}

struct ErrorCase {
  const char* script;
  int error;
};

TEST_F(DeclarationsTest, Errors) {
  // Code 12 is a bad declaration: min not below max, an element count that is negative or over
  // 67108863, or a missing or numeric name. Code 6 is a name over 32 bytes. Code 5 is a name
  // already taken, including the functions rnd and draw, a macro and a variable with the same
  // name, two macros, or a macro name that starts with a digit. Code 13 is a macro with no text.
  // Code 41 is three arrays of the largest size that together overflow the storage. Code 20 is an
  // initial value that is not an expression.
  const ErrorCase cases[] = {
      {"int f, 0, 5, 5\n", 12},
      {"int f, 0, 6, 5\n", 12},
      {"int f, 0, 0, 1, -1\n", 12},
      {"int f, 0, 0, 1, 67108864\n", 12},
      {"int\n", 12},
      {"int 12\n", 12},
      {"int abcdefghijabcdefghijabcdefghijabc\n", 6},
      {"int a\nint a\n", 5},
      {"int rnd\n", 5},
      {"int draw\n", 5},
      {"macro m, x\nint m\n", 5},
      {"macro m\n", 13},
      {"macro m,\n", 13},
      {"macro m, a\nmacro m, b\n", 5},
      {"macro 1x, a\n", 5},
      {"int a, 0, 0, 1, 67108863\nint b, 0, 0, 1, 67108863\nint c, , , , 67108863\n", 41},
      {"int a, x\n", 20},
  };
  for (const ErrorCase& c : cases) {
    Restart();
    DeclareResident(c.script);
    EXPECT_EQ(tip::state.TipError, c.error) << c.script;
  }
}

TEST_F(DeclarationsTest, HistInASceneScriptRaises45) {
  ASSERT_TRUE(StartLine("h"));
  // DeclareVariable(true) declares a history variable; in the scene state that StartLine sets up,
  // this raises 45.
  tip::DeclareVariable(true);
  EXPECT_EQ(tip::state.TipError, 45);
}

TEST_F(DeclarationsTest, ResidentDeclarationsAreIgnoredOnceLoaded) {
  DeclareResident("int a, 1\n");
  tip::state.InSceneScript = false;
  tip::state.TipPhase = tip::kSceneRun;
  LoadScene("a, 5");
  // LoadScene sets up a scene script, so InSceneScript is cleared again here to make "a, 5" read
  // as a resident declaration.
  tip::state.InSceneScript = false;
  tip::ReadLogicalLine();
  tip::ReadFromLine();
  // With TipPhase at kSceneRun, both declaration forms skip the line: there is no duplicate-name
  // error, and a keeps 1.
  tip::DeclareVariable(false);
  tip::StmtMacro();
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(Eval("a"), 1);
}

}  // namespace
}  // namespace tiptest
