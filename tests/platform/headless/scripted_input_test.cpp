// The scripted input file: every event kind, the joystick line, and a named fault per bad line.
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

namespace {

// Comment lines, blank lines and text after '#' make no events, so the nine event lines give nine
// events; several spaces between fields are accepted.
TEST(ScriptedInputTest, ReadsEveryEventKind) {
  auto r = platform::ParseScriptedInput(
      "# a comment\n"
      "1500 click 320 240\n"
      "+200 key RETURN   # trailing comment\n"
      "+0 click 10 20 right\n"
      "\n"
      "+5 down CTRL\n"
      "+5 up 17\n"
      "+0 move 10 2\n"
      "+100 snapshot title.png\n"
      "+0 menu MGsave\n"
      "+0 close\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.events.size(), 9u);
  using K = platform::InputKind;
  const K kinds[] = {K::Click, K::KeyPress, K::Click, K::KeyDown, K::KeyUp,
                     K::Move,  K::Snapshot, K::Menu,  K::Close};
  // A bare time is absolute and a '+' time counts from the event before: 1500, then +200 gives
  // 1700, +0 keeps 1700, +5 twice gives 1705 and 1710, and +100 gives 1810.
  const uint32_t times[] = {1500, 1700, 1700, 1705, 1710, 1710, 1810, 1810, 1810};
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(r.events[i].kind, kinds[i]) << i;
    EXPECT_EQ(r.events[i].at_ms, times[i]) << i;
  }
  // Key names and plain numbers both give the key code: RETURN reads as 13, and CTRL on the down
  // line gives the same 17 that the up line spells as a number.
  EXPECT_EQ(r.events[1].key, 13);
  EXPECT_EQ(r.events[2].button, host::MouseButton::Right);
  EXPECT_EQ(r.events[3].key, 17);
  EXPECT_EQ(r.events[6].text, "title.png");
  EXPECT_EQ(r.events[7].text, "MGsave");
  EXPECT_EQ(r.events[0].line, 2);
}

TEST(ScriptedInputTest, ReadsTheJoystickLine) {
  // The third joy field is a button mask that may be written in hex, so 0x9 gives 9; the axes run
  // from 0 to 65535.
  auto r = platform::ParseScriptedInput("0 joy 32768 32768 0\n+250 joy 0 65535 0x9\n");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[1].kind, platform::InputKind::Joystick);
  EXPECT_EQ(r.events[1].at_ms, 250u);
  EXPECT_EQ(r.events[1].x, 0);
  EXPECT_EQ(r.events[1].y, 65535);
  EXPECT_EQ(r.events[1].key, 9);
}

TEST(ScriptedInputTest, NamesTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Coordinates too large for 32 bits are reported as out of range, and a '+' time that passes the
  // largest 32-bit millisecond count is refused.
  const Case cases[] = {
      {"100 click 1\n", "line 1: click needs X and Y"},
      {"\n\n10 key NOPE\n", "line 3: unknown key 'NOPE'"},
      {"abc click 1 2\n", "line 1: bad time 'abc'"},
      {"100 jump\n", "line 1: unknown event 'jump'"},
      {"100 close\n50 close\n", "line 2: time goes backwards"},
      {"100\n", "line 1: missing event after the time"},
      {"1 snapshot ../x.png\n", "line 1: snapshot names are plain file names"},
      {"0 joy 1 2\n", "line 1: joy needs X, Y and a button mask"},
      {"0 joy 65536 0 0\n", "line 1: joy axes are 0 to 65535"},
      {"0 joy 0 0 0x1G\n", "line 1: bad joy button mask '0x1G'"},
      {"1 click 4294967296 4294967296\n", "line 1: coordinates must lie between -32767 and 32767"},
      {"1 move 0 -40000\n", "line 1: coordinates must lie between -32767 and 32767"},
      {"4294967295 close\n+1 close\n", "line 2: time goes beyond 4294967295 ms"},
  };
  // Each bad text gives only its error and no events, so a fault on a later line drops the good
  // lines before it too.
  for (const Case& c : cases) {
    auto r = platform::ParseScriptedInput(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_TRUE(r.events.empty());
  }
}

}  // namespace
