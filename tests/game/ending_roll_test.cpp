// The ending roll: its length and period for a number of lines, the scrolling text with a
// blank line, the pictures rising out of black and sinking into it at exact steps, stopping by
// skip, missing pictures and the parameter rules of `call` 150.
#include <string>

#include "game/ending_roll.h"
#include "bgm_watch.h"
#include "palette_picture.h"
#include "scene/buffers.h"
#include "support/engine_fixture.h"
#include "tip/message_lines.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kFrameMs = 50;

class EndingRollTest : public EngineTest {
 protected:
  // Seven 100 x 80 pictures of set `letter`; picture h is one grey of byte value 32 (h + 1).
  void PutPictures(char letter) {
    for (int h = 0; h < 7; ++h) {
      const uint32_t grey = 0x202020u * static_cast<uint32_t>(h + 1);
      gametest::WriteBytes(dir() / "GRPH" / (std::string("EROLL_") + letter + std::to_string(h + 1) + ".BMP"),
                           gametest::PaletteBmp(100, 80, {grey, 0xFFFFFF}, [](int, int) { return 0; }));
    }
  }
  // `count` message lines, the second of them a lone ideographic space.
  static void CollectLines(int count) {
    tip::state.MessageLines.clear();
    for (int i = 0; i < count; ++i) tip::AddMessageLine(i == 1 ? "\x81\x40" : "\x82\x60\x82\x60\x82\x60");
  }
  static bool AnyWhite(const gfx::Bitmap& picture, int top) {
    for (int y = top; y < top + 16; ++y)
      for (int x = 0; x < 320; ++x)
        if (picture.pixel(x, y) == 0xFFFFFF) return true;
    return false;
  }
  // The middle of the time frame f is shown.
  static uint32_t FrameTime(int f) { return static_cast<uint32_t>(f) * kFrameMs + kFrameMs / 2; }
};

TEST_F(EndingRollTest, LengthAndPeriodFollowTheLineCount) {
  EXPECT_EQ(game::RollLength(10), 189);
  EXPECT_EQ(game::RollPeriod(10), 28);
  EXPECT_EQ(game::RollLength(50), 509);
  EXPECT_EQ(game::RollPeriod(50), 75);
}

TEST_F(EndingRollTest, TextScrollsUpAndPicturesRiseAndSink) {
  PutPictures('Z');
  gametest::PutBgmWave(dir(), 5, 500);
  Start("", {FrameTime(10), FrameTime(50), FrameTime(85), FrameTime(6 * 75 + 40)});
  gametest::UseWaveBgm();
  game::PlayExtrasBgm(5, true);
  CollectLines(50);
  RunLines("call 150, 0");
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(Now(), 509 * kFrameMs);
  EXPECT_TRUE(game::ExtrasBgmPlaying());  // the music goes on after the roll
  EXPECT_TRUE(tip::state.MessageLines.empty());

  // Frame 50 shows the roll from row 100: line i at window row 380 + 16 i.
  const gfx::Bitmap& frame50 = Captured(FrameTime(50));
  EXPECT_TRUE(AnyWhite(frame50, 380));
  EXPECT_FALSE(AnyWhite(frame50, 396));  // the ideographic space
  EXPECT_TRUE(AnyWhite(frame50, 412));
  EXPECT_FALSE(AnyWhite(frame50, 364));
  // Rising, step 10 of 32 from black: 10 / 32 of the grey 0x20.
  EXPECT_EQ(Captured(FrameTime(10)).pixel(330, 135), 0x0A0A0Au);
  EXPECT_EQ(Captured(FrameTime(10)).pixel(429, 214), 0x0A0A0Au);
  EXPECT_NE(Captured(FrameTime(10)).pixel(430, 135), 0x0A0A0Au);
  // Sinking from frame 40 of the period on: frame 50 is step 11, 0x20 - 11.
  EXPECT_EQ(frame50.pixel(330, 135), 0x151515u);
  // Picture 1 (grey 0x40) at step 10 of its period: 2 * 10.
  EXPECT_EQ(Captured(FrameTime(85)).pixel(400, 200), 0x141414u);
  // The last picture does not sink: at frame 40 of its period it stays at its last step.
  EXPECT_EQ(Captured(FrameTime(6 * 75 + 40)).pixel(330, 135), 0xD9D9D9u);  // step 31: 0xE0 * 31 / 32
}

TEST_F(EndingRollTest, HoldingSkipEndsTheRollAtOnce) {
  PutPictures('M');
  gametest::PutBgmWave(dir(), 5, 500);
  Start("1000 down CONTROL");
  gametest::UseWaveBgm();
  game::PlayExtrasBgm(5, true);
  CollectLines(10);
  RunLines("call 150, 1");
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_LE(Now(), 1001u);
  EXPECT_FALSE(game::ExtrasBgmPlaying());
}

TEST_F(EndingRollTest, AMissingPictureBeepsAndDropsTheLines) {
  PutPictures('K');
  std::filesystem::remove(dir() / "GRPH" / "EROLL_K7.BMP");
  Start();
  CollectLines(3);
  RunLines("call 150, 2");
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(port().beeps, 1);
  EXPECT_EQ(Now(), 0u);
  EXPECT_TRUE(tip::state.MessageLines.empty());
}

TEST_F(EndingRollTest, SetOutOfRangeOrMissing) {
  const std::pair<const char*, int> cases[] = {{"call 150, 5", 23}, {"call 150, -1", 23}, {"call 150", 12}};
  for (const auto& [line, error] : cases) {
    Start();
    RunLines(line);
    EXPECT_EQ(tip::state.TipError, error) << line;
  }
}

}  // namespace
}  // namespace scenetest
