// Raising script errors and the text of the error report.
#include "host/state.h"
#include "tip/error_report.h"
#include "tip/state.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

// Reports are compared with what the fixture's port recorded in boxes, so each test reads back the
// dialog caption and text.
class ErrorReportTest : public TipTest {
 protected:
  // Reads lines of the scene script up to line `index` (1-based logical) and evaluates it.
  void EvaluateLogicalLine(std::string_view script, int index) {
    LoadScene(script);
    // Each ReadLogicalLine call reads one logical line, so after index calls the reader holds line
    // index. ReadFromLine then points the reader at its start.
    for (int i = 0; i < index; ++i) tip::ReadLogicalLine();
    tip::ReadFromLine();
    tip::SkipBlanks();
    tip::EvaluateExpression();
  }
  // The expected text is the "TIP Error" header followed by the given text converted with Sjis, as
  // the box text is stored.
  std::string Report(const char* position_and_message) { return "TIP Error\n" + Sjis(position_and_message); }
};

TEST_F(ErrorReportTest, ReportNamesFileLineMessageAndLine) {
  EvaluateLogicalLine("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n  1 +\n13\n", 12);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].caption, "Error");
  EXPECT_EQ(port.boxes[0].text, Report("File: TEST   LineNo. 12\n式に誤りがあります\nv\n  1 +"));
  EXPECT_TRUE(host::state.QuitRequested);
}

TEST_F(ErrorReportTest, LineNumbersArePhysicalLines) {
  EvaluateLogicalLine("a\rb\r\nc\n/* one\ntwo\nthree */\n1 / 0", 5);
  EXPECT_EQ(LastBoxText(), Report("File: TEST   LineNo. 7\n０（ゼロ）除算が発生しました\nv\n1 / 0"));
}

// The error happens after the comment's second line, but the number given is 2, where the logical
// line began. The comment shows as blanks.
TEST_F(ErrorReportTest, LogicalLineSpanningLinesReportsWhereItBegan) {
  EvaluateLogicalLine("ok\n1 + /* a\nb */ x", 2);
  EXPECT_EQ(LastBoxText(), Report("File: TEST   LineNo. 2\n式に誤りがあります\nv\n1 +   x"));
}

TEST_F(ErrorReportTest, UnclosedCommentShowsThePhysicalLine) {
  LoadScene("ok\nbad /* never\nclosed");
  tip::ReadLogicalLine();
  tip::ReadLogicalLine();
  EXPECT_EQ(LastBoxText(),
            Report("File: TEST   LineNo. 2\n注釈'/*'と対になる'*/'が見付かりません\nv\nbad /* never"));
}

// When the error position is the start of the line, the "v" marker line is left out.
TEST_F(ErrorReportTest, ErrorAtTheLineStartHasNoMarker) {
  LoadScene("first\nx");
  tip::ReadLogicalLine();
  tip::ReadLogicalLine();
  tip::ReadFromLine();
  tip::RaiseAt(2, tip::state.reader.pos);
  EXPECT_EQ(LastBoxText(), Report("File: TEST   LineNo. 2\n文法に誤りがあります\nx"));
}

// With a null position there is no File line; the report says the position is unknown, followed by
// the message for 101.
TEST_F(ErrorReportTest, WithoutAKnownLineTheReportSaysSo) {
  tip::RaiseAt(101, nullptr);
  EXPECT_EQ(LastBoxText(), Report("エラーが発生した位置を検出出来ませんでした\n"
                                  "常駐スクリプト・ファイル(main.tip)が読み込めません"));
}

// A second Raise keeps the first code and shows no second box.
TEST_F(ErrorReportTest, OnlyTheFirstErrorIsRecordedAndShown) {
  StartLine("x");
  tip::Raise(20);
  tip::Raise(26);
  EXPECT_EQ(tip::state.TipError, 20);
  EXPECT_EQ(port.boxes.size(), 1u);
}

// While QuitRequested is set the code is still recorded, but no box is shown.
TEST_F(ErrorReportTest, NothingIsShownWhileClosing) {
  host::state.QuitRequested = true;
  StartLine("x");
  tip::Raise(20);
  EXPECT_EQ(tip::state.TipError, 20);
  EXPECT_TRUE(port.boxes.empty());
}

TEST_F(ErrorReportTest, MessageTable) {
  // ErrorMessage takes a uint8_t, so -7 is looked up as 249. RaiseAt(-7) stores that same 249.
  EXPECT_EQ(tip::ErrorMessage(static_cast<uint8_t>(-7)), Sjis("飛び先（ラベル）が２カ所以上あります"));
  EXPECT_EQ(tip::ErrorMessage(28), Sjis("文字列定数の'\"'と対になる'\"'が見付かりません"));
  EXPECT_EQ(tip::ErrorMessage(19), Sjis("その他のエラーが発生しました"));
  tip::RaiseAt(-7, nullptr);
  EXPECT_EQ(tip::state.TipError, 249);
}

}  // namespace
}  // namespace tiptest
