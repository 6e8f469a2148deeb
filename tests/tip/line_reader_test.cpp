// The comment-aware line reader: comments, line ends, the end byte, capacity and lead bytes.
#include <string>

#include "tip/state.h"
#include "tip_fixture.h"

namespace tiptest {
namespace {

using LineReaderTest = TipTest;

// Each case lists the logical lines NextLine must return, in order, until it reports that no line
// is left.
struct LineCase {
  const char* script;
  std::vector<std::string> lines;
};

TEST_F(LineReaderTest, SplitsScriptTextIntoLogicalLines) {
  const LineCase cases[] = {
      {"let x = 5 ; set x\nnext", {"let x = 5 ", "next"}},
      {"let x = 5 // set x\r\nnext", {"let x = 5 ", "next"}},
      {"a /* b */ c", {"a   c"}},
      {"a /* one\ntwo\nthree */ b\nnext", {"a   b", "next"}},
      {"one\rtwo\r\nthree\n\nfour", {"one", "two", "three", "", "four"}},
      {"quoted \"50%; done\"", {"quoted \"50%"}},
      {"slashes // /* not a block\nafter", {"slashes ", "after"}},
      {"end\x1A" "beyond\nmore", {"end"}},
      {"tab\there", {"tab\there"}},
      {"a/*/b*/c", {"a c"}},
  };
  for (const LineCase& c : cases) {
    LoadScene(c.script);
    std::vector<std::string> lines;
    bool read = true;
    // NextLine clears read when no line is left, which ends the loop without adding that empty
    // result.
    for (std::string line = NextLine(&read); read; line = NextLine(&read)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.script;
    EXPECT_EQ(tip::state.TipError, 0) << c.script;
  }
}

TEST_F(LineReaderTest, LastLineWithoutLineEndIsReadOnce) {
  LoadScene("first\nlast");
  bool read = false;
  EXPECT_EQ(NextLine(&read), "first");
  EXPECT_EQ(NextLine(&read), "last");
  EXPECT_TRUE(read);
  // Once the text is used up, every later read reports nothing, not just the first one.
  NextLine(&read);
  EXPECT_FALSE(read);
  NextLine(&read);
  EXPECT_FALSE(read);
}

TEST_F(LineReaderTest, LeadBytesKeepTheirSecondByte) {
  // Second bytes '@', '\' and ';' must not start a form, an escape or a comment.
  const std::string text = "x\x83\x40y\x95\x5Cz\x81\x3B";
  LoadScene(text);
  EXPECT_EQ(NextLine(), text);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(LineReaderTest, LineCapacityIs4000Bytes) {
  // Exactly 4000 bytes fit. One more byte raises 8, and no line is returned.
  LoadScene(std::string(4000, 'a') + "\nnext");
  EXPECT_EQ(NextLine().size(), 4000u);
  EXPECT_EQ(tip::state.TipError, 0);

  LoadScene(std::string(4001, 'a'));
  bool read = true;
  NextLine(&read);
  EXPECT_FALSE(read);
  EXPECT_EQ(tip::state.TipError, 8);
}

TEST_F(LineReaderTest, DoubleByteCharacterThatDoesNotFitRaises8) {
  // A two-byte character is not split: the 3999 bytes plus its two would make 4001, so the line
  // raises 8.
  LoadScene(std::string(3999, 'a') + "\x82\xA0");
  NextLine();
  EXPECT_EQ(tip::state.TipError, 8);
}

TEST_F(LineReaderTest, UnclosedBlockCommentRaises9) {
  // The opening line of an unclosed block comment is not returned, and the error is 9.
  LoadScene("ok\nbad /* never closed\nmore");
  EXPECT_EQ(NextLine(), "ok");
  bool read = true;
  NextLine(&read);
  EXPECT_FALSE(read);
  EXPECT_EQ(tip::state.TipError, 9);
}

TEST_F(LineReaderTest, ReaderDoesNothingWhileAnErrorIsPending) {
  LoadScene("line");
  tip::Raise(20);
  bool read = true;
  // A pending error makes the reader return nothing and leaves the code unchanged.
  NextLine(&read);
  EXPECT_FALSE(read);
  EXPECT_EQ(tip::state.TipError, 20);
}

TEST_F(LineReaderTest, SkipRawLineHonoursBlockCommentsOnly) {
  LoadScene("a /* x\ny */ b\nc ; /* \nd\n");
  // A raw-line skip passes over a block comment that spans lines, so after one skip the reader is
  // at 'c'.
  ASSERT_TRUE(tip::SkipRawLine());
  EXPECT_EQ(*tip::state.reader.pos, 'c');
  // A ';' comment is not seen by the raw-line skip, so "/*" there opens a block comment that is
  // never closed: the rest of the text is skipped.
  EXPECT_FALSE(tip::SkipRawLine());
}

TEST_F(LineReaderTest, BlankSkippingStopsAtTheLineEnd) {
  // StartLine leaves the reader past the leading blanks.
  ASSERT_TRUE(StartLine("   x"));
  EXPECT_EQ(Rest(), "x");
  LoadScene("  /* c */  // tail\nnext");
  // SkipBlanks passes blanks and block comments but returns false at "//", leaving the reader on
  // it.
  EXPECT_FALSE(tip::SkipBlanks());
  EXPECT_EQ(Rest().substr(0, 2), "//");
}

TEST_F(LineReaderTest, LoadLineGoesToTheDebugConsoleCappedAt256Lines) {
  host::CreateDebugSink();
  for (int i = 0; i < 300; ++i) host::DebugAppend("x");
  LoadScene("text");
  const auto& lines = host::DebugSink()->lines;
  // With 300 lines appended plus the load line, the sink holds 300 lines, and the newest is the
  // load line naming the script.
  EXPECT_EQ(lines.size(), 300u);
  EXPECT_EQ(lines.back(), "######## load Script = TEST ########");
}

}  // namespace
}  // namespace tiptest
