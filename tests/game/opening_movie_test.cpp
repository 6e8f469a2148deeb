// The opening movie: its pictures at their times after the BGM started, an exact step of a
// palette fade-out, the whole timeline to its end, stopping by skip and at a missing picture,
// and the black screen it leaves.
#include <string>
#include <vector>

#include "bgm_watch.h"
#include "game/extras_music.h"
#include "gfx/effects.h"
#include "gfx/state.h"
#include "host/state.h"
#include "palette_picture.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

// Picture OP_k is one colour: k in the red byte, 0x80 in green and blue.
uint32_t MovieColour(int k) { return 0x808000u | static_cast<uint32_t>(k); }

constexpr int kPictures[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14, 15, 16, 17, 18,
                             19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 201, 221};

class OpeningMovieTest : public EngineTest {
 protected:
  void PutPictures() {
    for (int k : kPictures) {
      char name[16];
      std::snprintf(name, sizeof name, "OP_%02d.BMP", k);
      gametest::WriteBytes(dir() / "GRPH" / name,
                           gametest::PaletteBmp(640, 480, {MovieColour(k)}, [](int, int) { return 0; }));
    }
  }
  void Play(std::string_view input, std::vector<uint32_t> capture_at) {
    Start(input, std::move(capture_at));
    gametest::UseWaveBgm();
    gametest::WatchBgm(port(), tracks_);
    RunLines("call 140");
  }
  static bool Black() {
    for (const gfx::Bitmap* picture : {scene::state.WindowCanvas, scene::state.ShownPicture})
      if (picture->pixel(0, 0) != 0 || picture->pixel(639, 479) != 0) return false;
    return true;
  }
  std::vector<int32_t> tracks_;
};

TEST_F(OpeningMovieTest, PicturesFollowTheTimelineToItsEnd) {
  PutPictures();
  gametest::PutBgmWave(dir(), 1, 126000);  // the movie waits for its end
  const std::vector<uint32_t> times = {2000, 4300, 4900, 5100, 10000, 40000, 60500, 63500, 100600, 125060};
  Play("", times);
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_GE(Now(), 126000u);
  EXPECT_LE(Now(), 126010u);
  EXPECT_FALSE(game::ExtrasBgmPlaying());
  EXPECT_TRUE(Black());
  EXPECT_TRUE(gfx::state.EffectNoSkip);
  EXPECT_EQ(tracks_, (std::vector<int32_t>{0, 1, 0}));

  EXPECT_EQ(Captured(2000).pixel(320, 240), MovieColour(1));
  // Fade-out step 8 of 16 (step number 7): each byte 7 / 16 of its value, rounded up.
  EXPECT_EQ(Captured(4300).pixel(320, 240), 0x383801u);
  EXPECT_EQ(Captured(4900).pixel(320, 240), MovieColour(2));
  EXPECT_EQ(Captured(5100).pixel(320, 240), MovieColour(3));
  EXPECT_EQ(Captured(10000).pixel(320, 240), MovieColour(5));
  EXPECT_EQ(Captured(40000).pixel(320, 240), MovieColour(17));   // cross-faded into P1
  EXPECT_EQ(Captured(60500).pixel(320, 240), MovieColour(20));   // rows down
  EXPECT_EQ(Captured(63500).pixel(320, 240), MovieColour(201));  // rows up
  EXPECT_EQ(Captured(100600).pixel(320, 240), MovieColour(28));  // columns after a fade-out
  // The last fade-out's steps last 125 ms: at 1560 ms into it, step number 3 (32 * 3 / 16 = 6).
  EXPECT_EQ(Captured(125060).pixel(320, 240), 0x181806u);
}

// BGM 1 already playing as a loop (a title's music) starts again from its beginning, once: the
// pictures follow it and the movie ends with it.
TEST_F(OpeningMovieTest, MusicAlreadyLoopingStartsAgainOnce) {
  PutPictures();
  gametest::PutBgmWave(dir(), 1, 126000);
  Start("300000 close", {3000 + 4900});
  gametest::UseWaveBgm();
  RunLines("music 1\nsleep 3000, 0\n");
  const uint32_t start = Now();
  RunLines("call 140");
  EXPECT_FALSE(host::state.QuitRequested);
  EXPECT_GE(Now() - start, 126000u);
  EXPECT_LE(Now() - start, 126010u);
  EXPECT_EQ(Captured(3000 + 4900).pixel(320, 240), MovieColour(2));
  EXPECT_FALSE(game::ExtrasBgmPlaying());
}

TEST_F(OpeningMovieTest, HoldingSkipEndsItAtOnceWithTheMusic) {
  PutPictures();
  gametest::PutBgmWave(dir(), 1, 126000);
  Play("2000 down CONTROL", {});
  EXPECT_LE(Now(), 2001u);
  EXPECT_FALSE(game::ExtrasBgmPlaying());
  EXPECT_TRUE(Black());
  EXPECT_TRUE(gfx::state.EffectNoSkip);
  EXPECT_EQ(tracks_, (std::vector<int32_t>{0, 1, 0}));
}

TEST_F(OpeningMovieTest, AMissingPictureEndsItThere) {
  PutPictures();
  gametest::PutBgmWave(dir(), 1, 1000);
  std::filesystem::remove(dir() / "GRPH" / "OP_05.BMP");
  Play("", {});
  EXPECT_EQ(Now(), 5044u);
  EXPECT_TRUE(Black());
  std::filesystem::remove(dir() / "GRPH" / "OP_01.BMP");
  Start();
  RunLines("call 140");  // not even the first picture
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(game::ExtrasBgmTrack(), 0);
  EXPECT_TRUE(Black());
}

}  // namespace
}  // namespace scenetest
