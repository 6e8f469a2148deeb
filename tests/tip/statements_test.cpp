// Statements, labels and control flow, run as whole scenes.
#include "app/main_loop.h"
#include "host/state.h"
#include "tip/control_flow.h"
#include "tip/identifier_table.h"
#include "tip/message_lines.h"
#include "tip/registry.h"
#include "tip/scene_run.h"
#include "tip/state.h"
#include "tip/variables.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

using Lines = std::vector<std::string>;

// Play runs the whole title cycle through app::MainLoop and returns what print produced. RunMain
// only runs the resident script from label main and returns the scene's end value.
class StatementsTest : public TipTest {
 protected:
  // Runs the game's title cycle as the main loop does.
  Lines Play(std::initializer_list<ScriptFile> files) {
    UseGame(files);
    app::MainLoop();
    return Printed();
  }
  int32_t RunMain(std::initializer_list<ScriptFile> files) {
    UseGame(files);
    return tip::RunScene("", "main");
  }
};

TEST_F(StatementsTest, LoopsSubroutinesAndTheNextLabelForm) {
  // "if --n" decrements before testing, so the loop prints 3, 2 and 1. "goto #" jumps to the next
  // line that begins with '#', skipping "skipped". print with a bare word prints that word.
  const Lines printed = Play({{"MAIN",
                               "int n, 0, 0, 10\n"
                               "#main\n"
                               "let n = 3\n"
                               "#loop\n"
                               "print \"n=\", n\n"
                               "if --n goto loop\n"
                               "gosub sub\n"
                               "goto #\n"
                               "print \"skipped\"\n"
                               "# whatever\n"
                               "print \"after\"\n"
                               "end\n"
                               "#sub\n"
                               "print sub\n"
                               "return\n"}});
  EXPECT_EQ(printed, (Lines{"n=3 ( 0x3 )", "n=2 ( 0x2 )", "n=1 ( 0x1 )", "sub", "after"}));
  EXPECT_EQ(tip::state.TipError, 0);
  // A run that ends normally still shows one box, holding the completion message.
  EXPECT_EQ(LastBoxText(), Sjis("スクリプト実行が無事終了しました"));
}

TEST_F(StatementsTest, LinesThatAreNoStatements) {
  // "if 1" with nothing after it is accepted. Nested ifs run their statement only if both
  // conditions hold. rem ignores the rest of the line, even an unclosed quote. Since "if x" prints
  // nothing, x is still 0 after the "(x)" and "++x" lines.
  const Lines printed = Play({{"MAIN",
                               "int x\n"
                               "#main\n"
                               "(x)\n"
                               "++x\n"
                               "   \n"
                               "#label ignored text\n"
                               "if x print \"not printed\"\n"
                               "if 1\n"
                               "if 1 if 2 print \"nested\"\n"
                               "rem anything at all: \"unclosed\n"
                               "print x\n"}});
  EXPECT_EQ(printed, (Lines{"nested", "x"}));
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(StatementsTest, PrintFormatsValues) {
  // print takes text, quoted with escapes or as a bare word, then an optional value with or
  // without a comma. The value follows the text as decimal and as hex in parentheses, and -1 shows
  // as 0xFFFFFFFF. Text alone prints no value part.
  const Lines printed = Play({{"MAIN",
                               "#main\n"
                               "print \"X=\", 255\n"
                               "print \"X=\", -1\n"
                               "print \"a\\tb\"\n"
                               "print bare, 0x7FFFFFFF\n"
                               "print \"no comma\" 7\n"}});
  EXPECT_EQ(printed, (Lines{"X=255 ( 0xFF )", "X=-1 ( 0xFFFFFFFF )", "a\tb",
                            "bare2147483647 ( 0x7FFFFFFF )", "no comma7 ( 0x7 )"}));
}

TEST_F(StatementsTest, MessageTextLinesAndData) {
  std::string many = "#main\n";
  // 251 text lines are run, but MessageLines keeps only 250; the later line and the data string
  // are not added.
  for (int i = 0; i < 251; ++i) many += "\x82\xA0 line\n";
  many += "data \"extra\"\n";
  RunMain({{"MAIN", many}});
  ASSERT_EQ(tip::state.MessageLines.size(), 250u);
  EXPECT_EQ(tip::state.MessageLines[0].text, "\x82\xA0 line");

  Restart();
  // A text line keeps its leading blanks. data adds the quoted string, comma included. After "if
  // 1", a text line keeps only its first word.
  RunMain({{"MAIN", "#main\n  \x82\xA0 indented\ndata \"quoted, text\"\nif 1 \x82\xA0 one,two\nend\n"}});
  ASSERT_EQ(tip::state.MessageLines.size(), 3u);
  EXPECT_EQ(tip::state.MessageLines[0].text, "  \x82\xA0 indented");
  EXPECT_EQ(tip::state.MessageLines[1].text, "quoted, text");
  EXPECT_EQ(tip::state.MessageLines[2].text, "\x82\xA0");
  // A line added this way carries the defaults: colour 0xFFFFFF, shadow 0x3F3F3F and size 16.
  EXPECT_EQ(tip::state.MessageLines[2].colour, 0xFFFFFF);
  EXPECT_EQ(tip::state.MessageLines[2].shadow, 0x3F3F3F);
  EXPECT_EQ(tip::state.MessageLines[2].size, 16);
}

TEST_F(StatementsTest, EndValueAndTopLevelReturn) {
  // "end 42" stops the run and makes 42 the result. A return at the top level ends with 0 and
  // leaves depth 0. Running off the end of the script also gives 0.
  EXPECT_EQ(RunMain({{"MAIN", "#main\nend 42\nprint no\n"}}), 42);
  Restart();
  EXPECT_EQ(RunMain({{"MAIN", "#main\nreturn\nprint no\n"}}), 0);
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(tip::Depth(), 0);
  Restart();
  EXPECT_EQ(RunMain({{"MAIN", "#main\nprint last\n"}}), 0);
  EXPECT_EQ(Printed(), Lines{"last"});
}

TEST_F(StatementsTest, JumpsAcrossScriptFiles) {
  // "goto label, file" and "gosub label, file" switch script files. A bare label in a scene file
  // ("goto shared", "goto tail") is found in the resident script, and returns go back across
  // files.
  const Lines printed = Play({
      {"MAIN",
       "#main\n"
       "goto start, first\n"
       "#shared\n"
       "print \"resident label\"\n"
       "gosub sub, second\n"
       "print \"back in resident\"\n"
       "goto tail, first\n"
       "#back\n"
       "print \"resident sub\"\n"
       "return\n"},
      {"FIRST",
       "#start\n"
       "print \"first\"\n"
       "goto shared\n"
       "#tail\n"
       "gosub back, MAIN\n"
       "print \"first again\"\n"},
      {"SECOND",
       "#sub\n"
       "print \"second\"\n"
       "return\n"},
  });
  EXPECT_EQ(printed, (Lines{"first", "resident label", "second", "back in resident", "resident sub",
                            "first again"}));
  EXPECT_EQ(tip::state.TipError, 0);
  // The return from SECOND into the resident script needs no load; going back to FIRST does.
  const auto& lines = host::DebugSink()->lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "######## load Script = first ########"), 2);
}

TEST_F(StatementsTest, ReturnIntoAnEarlierSceneFileLoadsItAgain) {
  // Returning from TWO's gosub after THREE has replaced it loads ONE again: the debug log ends
  // with a second load of one.
  const Lines printed = Play({
      {"MAIN", "#main\ngoto a, one\n"},
      {"ONE", "#a\ngosub b, two\nprint \"back in one\"\n"},
      {"TWO", "#b\ngoto c, three\n"},
      {"THREE", "#c\nreturn\n"},
  });
  EXPECT_EQ(printed, Lines{"back in one"});
  const Lines loads = {"######## load Script = main ########", "######## load Script = one ########",
                       "######## load Script = two ########", "######## load Script = three ########",
                       "######## load Script = one ########", "back in one"};
  EXPECT_EQ(host::DebugSink()->lines, loads);
}

TEST_F(StatementsTest, LabelsAreFoundOverRawLines) {
  // Labels are searched over raw lines. A "#10" inside a block comment is not a label, but one
  // after leading blanks is. Label case must match exactly.
  const Lines printed = Play({{"MAIN",
                               "#main\n"
                               "goto 10\n"
                               "/* #10\n"
                               "#10 */\n"
                               "print wrong\n"
                               "  #10 and a comment\n"
                               "print right\n"
                               "goto Case\n"
                               "#case\n"
                               "print wrong\n"
                               "#Case\n"
                               "print \"case counts\"\n"}});
  EXPECT_EQ(printed, (Lines{"right", "case counts"}));
}

TEST_F(StatementsTest, ComputedLabelNamesAreReadAtEverySearch) {
  // "#x?n" is worked out at each search. With n = 1 it matches x1; after n becomes 2 the same goto
  // finds no label and raises 10.
  RunMain({{"MAIN",
            "int n, 1\n"
            "#main\n"
            "goto x1\n"
            "#x?n\n"
            "print \"n=\", n\n"
            "let n = n + 1\n"
            "goto x1\n"}});
  EXPECT_EQ(Printed(), Lines{"n=1 ( 0x1 )"});
  EXPECT_EQ(tip::state.TipError, 10);
}

TEST_F(StatementsTest, SceneVariablesLiveInTheirLevel) {
  // Declaring inner on each gosub raises no duplicate-name error, so each call's declarations
  // belong to its own level. local keeps 1, and the resident g (5) stays visible: 7 + 5 = 12.
  const Lines printed = Play({
      {"MAIN", "int g, 5\n#main\ngoto s, scene\n"},
      {"SCENE",
       "#s\n"
       "int local, 1\n"
       "gosub sub\n"
       "gosub sub\n"
       "print \"local=\", local\n"
       "end\n"
       "#sub\n"
       "int inner, 7\n"
       "print \"inner=\", inner + g\n"
       "return\n"},
  });
  EXPECT_EQ(printed, (Lines{"inner=12 ( 0xC )", "inner=12 ( 0xC )", "local=1 ( 0x1 )"}));
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(StatementsTest, RunSetsTheMainLoopsNextStep) {
  struct Case {
    const char* line;
    int32_t mode;
    const char* label;
    const char* script;
  };
  // run records the next step in NextGameMode, NextLabel and NextScript instead of continuing, so
  // nothing is printed after it. The script defaults to the current file in lower case. A third
  // parameter of 1 or 2 replaces mode 8.
  const Case cases[] = {
      {"run next", 8, "next", "scene"},
      {"run main", 8, "main", "main"},
      {"run next, other", 8, "next", "other"},
      {"run slot, , 1, \"a long description text\"", 1, "slot", "scene"},
      {"run load, , 2", 2, "load", "scene"},
  };
  for (const Case& c : cases) {
    Restart();
    UseGame({{"MAIN", "#main\ngoto s, scene\n"}, {"SCENE", std::string("#s\n") + c.line + "\nprint no\n"}});
    tip::RunScene("", "main");
    EXPECT_EQ(tip::state.TipError, 0) << c.line;
    EXPECT_EQ(tip::state.NextGameMode, c.mode) << c.line;
    EXPECT_EQ(tip::state.NextLabel, c.label) << c.line;
    EXPECT_EQ(tip::state.NextScript, c.script) << c.line;
    EXPECT_TRUE(Printed().empty()) << c.line;
  }
  // After the restart, SaveDescription is empty.
  EXPECT_EQ(tip::state.SaveDescription, "");
  Restart();
  UseGame({{"MAIN", "#main\nrun next, , 1, \"a long description text\"\n"}});
  tip::RunScene("", "main");
  // In the resident script the description is cut to its first 14 characters, and the script
  // defaults to main.
  EXPECT_EQ(tip::state.SaveDescription, "a long descrip");
  EXPECT_EQ(tip::state.NextScript, "main");
}

TEST_F(StatementsTest, RunInTheResidentScriptRestartsTheTitleCycleThere) {
  // When run jumps to #next in the resident script, n has been reset: it prints 10, not 11.
  const Lines printed = Play({{"MAIN",
                               "int n\n"
                               "#main\n"
                               "let n = n + 1\n"
                               "print \"main \", n\n"
                               "run next\n"
                               "#next\n"
                               "let n = n + 10\n"
                               "print \"next \", n\n"}});
  EXPECT_EQ(printed, (Lines{"main 1 ( 0x1 )", "next 10 ( 0xA )"}));
}

TEST_F(StatementsTest, CallServices) {
  // "call 1, v" sets the skip mode. "call 2, 1, 1" sets the decide flag, and "call 2, 1" clears
  // it. "call 0, 0" requests closing, so the last print never runs.
  const Lines printed = Play({{"MAIN",
                               "#main\n"
                               "call 1, 3\n"
                               "print \"skip \", system(1, 1)\n"
                               "call 2, 1, 1\n"
                               "print \"decide \", system(2, 1)\n"
                               "call 2, 1\n"
                               "print \"decide \", system(2, 1)\n"
                               "call 0, 0\n"
                               "print \"not reached\"\n"}});
  EXPECT_EQ(printed, (Lines{"skip 3 ( 0x3 )", "decide 1 ( 0x1 )", "decide 0 ( 0x0 )"}));
  // The statement interrupted by closing counts as a syntax error that nobody sees.
  EXPECT_EQ(tip::state.TipError, 2);
  EXPECT_TRUE(port.boxes.empty());
  EXPECT_TRUE(host::state.QuitRequested);
}

TEST_F(StatementsTest, LockedSkipModeTakesOnlyValuesOfZeroOrBelow) {
  // While the skip mode is locked at -1, "call 1, 5" leaves -1, but a value of zero or below such
  // as -3 is taken.
  host::state.SkipMode = -1;
  RunMain({{"MAIN", "#main\ncall 1, 5\nprint \"a \", system(1, 1)\ncall 1, -3\nprint \"b \", system(1, 1)\n"}});
  EXPECT_EQ(Printed(), (Lines{"a -1 ( 0xFFFFFFFF )", "b -3 ( 0xFFFFFFFD )"}));
}

TEST_F(StatementsTest, NinetyNinthNestedGosubRaises11) {
  // The gosub on level 99 fails with 11 before the next increment, so depth stops at 99.
  RunMain({{"MAIN", "int depth\n#main\n#down\nlet depth += 1\ngosub down\n"}});
  EXPECT_EQ(tip::state.TipError, 11);
  EXPECT_EQ(tip::ReadVariable(tip::ElementOf(*tip::LookupName("depth"), 0)), 99);
}

struct ErrorCase {
  const char* main;
  int error;
};

TEST_F(StatementsTest, Errors) {
  // Code 2 is a line that is no statement: a bare assignment, an unknown word, or junk after if.
  // Code 20 is text after a let expression. Code 10 is a label not found, and 100 a script file
  // not found. Code 12 is a missing or malformed parameter. Code 23 is a parameter out of range.
  // Code 3 is an unknown service. Code 45 is hist in a scene, and 5 a scene redeclaring the
  // resident g. A bad resident declaration stops before #main runs.
  const ErrorCase cases[] = {
      {"int x\n#main\nx = 5\n", 2},
      {"#main\nundefined_statement\n", 2},
      {"#main\nif 1 nonsense\n", 2},
      {"int x\n#main\nlet x = 5 6\n", 20},
      {"#main\ngoto nowhere\n", 10},
      {"#main\ngoto start, missing\n", 100},
      {"#main\ngoto start, main\n", 10},
      {"#main\ngoto a#b\n", 12},
      {"#main\ngoto #, main\n", 12},
      {"#main\ngoto #\n", 2},
      {"#main\ngoto\n", 12},
      {"#main\ngoto x, toolongname\n", 2},
      {"#main\ngoto abcdefghijabcdefghijabcdefghijabc\n", 6},
      {"#main\ngosub\n", 12},
      {"#main\nrun next, , 3\n", 23},
      {"#main\nrun\n", 12},
      {"#main\ncall\n", 3},
      {"#main\ncall 7\n", 3},
      {"#main\ncall 0, 2\n", 23},
      {"#main\ncall 2, 3\n", 23},
      {"#main\ncall 2, 0, 2\n", 23},
      // The registered services check their own parameters.
      {"#main\ncall 3, 2\n", 23},
      {"#main\ncall 150\n", 12},
      {"#main\ncall 150, 5\n", 23},
      {"#main\ncall 150, -1\n", 23},
      {"#main\ncall 160\n", 12},
      {"#main\ncall 200, 3\n", 23},
      {"#main\ncall 201, 2\n", 23},
      {"#main\nhist h\n", 0},
      {"#main\ngoto s, scene\n", 45},
      {"int g\n#main\ngoto t, scene\n", 5},
      {"int bad, 0, 5, 5\n#main\nprint \"never\"\n", 12},
  };
  for (const ErrorCase& c : cases) {
    Restart();
    RunMain({{"MAIN", c.main}, {"SCENE", "#s\nhist h\n#t\nint g\n"}});
    EXPECT_EQ(tip::state.TipError, c.error) << c.main;
  }
}

// Services of subsystems that are not part of a build: their parameters are still checked, and
// then the call is error 254 instead of doing nothing.
TEST_F(StatementsTest, ServicesOfMissingSubsystemsCheckTheirParametersThenRaise254) {
  const ErrorCase cases[] = {
      {"#main\ncall 3\n", 254},
      {"#main\ncall 3, 2\n", 23},
      {"#main\ncall 100, 7\n", 23},
      {"#main\ncall 140\n", 254},
      {"#main\ncall 150\n", 12},
      {"#main\ncall 150, 5\n", 23},
      {"#main\ncall 150, -1\n", 23},
      {"#main\ncall 150, 4\n", 254},
      {"#main\ncall 160\n", 12},
      {"#main\ncall 200, 3\n", 23},
      {"#main\ncall 200, 2, 1, 2\n", 12},
      {"#main\ncall 201, 2\n", 23},
      {"#main\ncall 201, 1, 0, 0\n", 254},
  };
  for (const ErrorCase& c : cases) {
    Restart();
    // Only control and debug statements and the script call services stay registered, so the other
    // services are left out.
    tip::ClearRegistrations();
    tip::RegisterStatements(tip::ControlStatements());
    tip::RegisterStatements(tip::DebugStatements());
    tip::RegisterCallServices(tip::ScriptCallServices());
    RunMain({{"MAIN", c.main}});
    EXPECT_EQ(tip::state.TipError, c.error) << c.main;
  }
}

TEST_F(StatementsTest, DuplicateLabelsAreAnErrorOnlyWithTheDebugConsole) {
  // With the debug console, a label found twice raises 249, and the box shows that message.
  RunMain({{"MAIN", "#main\ngoto twice\n#twice\nprint first\nend\n#twice\nprint second\n"}});
  EXPECT_EQ(tip::state.TipError, 249);
  EXPECT_NE(LastBoxText().find(Sjis("飛び先（ラベル）が２カ所以上あります")), std::string::npos);
  Restart();
  UseGame({{"MAIN", "#main\ngoto twice\n#twice\nprint first\nend\n#twice\nprint second\n"}});
  // Without the sink the duplicate is not checked: goto takes the first label, and the run ends
  // with 0.
  host::DestroyDebugSink();
  EXPECT_EQ(tip::RunScene("", "main"), 0);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(StatementsTest, MissingResidentScriptRaises101WithoutALine) {
  // With no resident script, RunScene returns -1, and the report has no file or line.
  UseGame({});
  EXPECT_EQ(tip::RunScene("", "main"), -1);
  EXPECT_EQ(LastBoxText(), Sjis("TIP Error\nエラーが発生した位置を検出出来ませんでした\n"
                                "常駐スクリプト・ファイル(main.tip)が読み込めません"));
}

TEST_F(StatementsTest, ResidentLinesOtherThanDeclarationsWaitForTheSceneRun) {
  // In the resident script, lines before #main that are not declarations are skipped during
  // loading and not run later, so only "main" is printed.
  const Lines printed = Play({{"MAIN",
                               "print \"top\"\n"
                               "if 1 print \"top if\"\n"
                               "\x82\xA0 text\n"
                               "#main\n"
                               "print \"main\"\n"}});
  EXPECT_EQ(printed, Lines{"main"});
}

}  // namespace
}  // namespace tiptest
