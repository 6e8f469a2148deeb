// The music room driven by clicks and keys: which BGM track plays after each choice, the list
// page and mark, the lit panel and the turning turntable, the second set of frames, leaving
// with the earlier BGM given back, and the failure and parameter rules.
#include <utility>
#include <vector>

#include "bgm_watch.h"
#include "game/extras_music.h"
#include "game/music_room.h"
#include "gfx/state.h"
#include "media/audio_state.h"
#include "media/media_trace.h"
#include "media/state.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "support/engine_fixture.h"
#include "support/pictures.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kScreen = 0x101010, kPanel = 0x303030, kHover = 0x505050, kLit = 0x707070;
constexpr uint32_t kMark = 0x0000FF;  // red

uint32_t FrameColour(int frame) { return 0x004000u + static_cast<uint32_t>(frame) * 0x10; }
uint32_t PageColour(int page) { return 0x400000u + static_cast<uint32_t>(page) * 0x100000; }

gfx::Bitmap Filled(int width, int height, uint32_t (*colour)(int x, int y)) {
  return gfx_test::Painted(width, height, colour, gfx::PixelFormat::Rgb24);
}

class MusicRoomTest : public EngineTest {
 protected:
  void PutPictures() {
    PutPicture("GRPH", "OM_MUSIC", Filled(640, 480, [](int, int) { return kScreen; }));
    PutPicture("GRPH", "OM_MUS_A", Filled(416, 1680, [](int, int y) { return FrameColour(y / 210); }));
    PutPicture("GRPH", "OM_MUS_B",
               Filled(300, 189, [](int x, int) { return x < 100 ? kPanel : x < 200 ? kHover : kLit; }));
    PutPicture("GRPH", "OM_MUS_L", Filled(620, 720, [](int, int y) { return PageColour(y / 180); }));
  }
  // Starts the engine with the input and notes every change of the BGM track asked for.
  void StartRoom(std::string_view input, std::vector<uint32_t> capture_at = {}) {
    PutPictures();
    for (int track : {1, 3, 7, 58}) gametest::PutBgmWave(dir(), track, 500);
    Start(input, std::move(capture_at));
    gametest::UseWaveBgm();
    game::PlayExtrasBgm(7, true);
    gametest::WatchBgm(port(), tracks_);
  }
  static bool RedIn(const gfx::Bitmap& picture, int x, int y, int w, int h) {
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px)
        if (picture.pixel(px, py) == kMark) return true;
    return false;
  }
  std::vector<int32_t> tracks_;
};

TEST_F(MusicRoomTest, ClicksAndArrowKeysChooseWhatPlays) {
  // The room opens in 2100 ms: the clock wipe, then the turntable's two dissolves.
  StartRoom("2500 click 28 393\n"     // track 3
            "+1000 click 137 300\n"   // the tab of page 3
            "+500 click 333 449\n"    // its tenth track: 40
            "+1000 key RIGHT\n"       // next: 40 wraps to 1
            "+500 key LEFT\n"         // previous: 1 wraps to 40
            "+500 key DOWN\n"         // stop
            "+500 key UP\n"           // play
            "+500 click 59 235",      // exit
            {2400, 3500, 3900, 4400, 5600, 6200});
  RunLines("call 160, 0");
  EXPECT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(tracks_, (std::vector<int32_t>{7, 0, 3, 58, 1, 58, 0, 58, 0, 7}));
  EXPECT_FALSE(player::state.SystemScreenOpen);
  // The earlier BGM plays again, looping.
  EXPECT_TRUE(game::ExtrasBgmPlaying());
  EXPECT_NE(media::state.audio.MusicName.find("BGM07"), std::string::npos) << media::state.audio.MusicName;

  const gfx::Bitmap& opened = Captured(2400);
  EXPECT_EQ(opened.pixel(210, 90), FrameColour(0));
  EXPECT_EQ(opened.pixel(60, 100), kPanel);
  EXPECT_EQ(opened.pixel(80, 190), kLit);        // stopped: the stop button lit
  EXPECT_EQ(opened.pixel(20, 465), PageColour(0));
  EXPECT_TRUE(RedIn(opened, 18, 327, 4, 26));    // track 1 marked
  EXPECT_EQ(opened.pixel(300, 20), kScreen);
  // Playing: the play button lit, the mark on track 3, the turntable turning every 400 ms.
  const gfx::Bitmap& playing = Captured(3500);
  EXPECT_EQ(playing.pixel(60, 100), kLit);
  EXPECT_TRUE(RedIn(playing, 18, 383, 4, 26));
  EXPECT_FALSE(RedIn(playing, 18, 327, 4, 26));
  const uint32_t turns[] = {playing.pixel(210, 90), Captured(3900).pixel(210, 90)};
  EXPECT_NE(turns[0], turns[1]);
  for (uint32_t turn : turns) EXPECT_TRUE(turn == FrameColour(2) || turn == FrameColour(3));
  EXPECT_EQ(Captured(4400).pixel(20, 465), PageColour(3));
  EXPECT_EQ(Captured(5600).pixel(20, 465), PageColour(3));  // back on track 40
  EXPECT_EQ(Captured(6200).pixel(210, 90), FrameColour(0));  // stopped
}

TEST_F(MusicRoomTest, HoverShowsTheButtonsFaceAndCancelLeaves) {
  StartRoom("2500 move 60 100\n+300 key ESCAPE", {2700});
  RunLines("call 160, 1");
  EXPECT_EQ(Captured(2700).pixel(60, 100), kHover);
  EXPECT_EQ(Captured(2700).pixel(210, 90), FrameColour(4));  // the second set of frames
  EXPECT_EQ(tracks_, (std::vector<int32_t>{7, 0, 7}));
  EXPECT_EQ(gfx::state.CurrentArea, nullptr);
}

TEST_F(MusicRoomTest, ThePageShownAndClicksBesideTheAreasDoNothing) {
  StartRoom("2500 click 47 300\n+500 click 600 20\n+500 key RETURN\n+500 key ESCAPE", {3900});
  RunLines("call 160, 0");
  EXPECT_EQ(Captured(3900).pixel(20, 465), PageColour(0));
  EXPECT_EQ(tracks_, (std::vector<int32_t>{7, 0, 7}));
}

// Closing the program in the room leaves it without giving the earlier BGM back, and the track
// it was playing then counts as playing when the program ended: no stop line.
TEST_F(MusicRoomTest, ClosingTheProgramLeavesWithoutTheEarlierBgm) {
  StartRoom("2500 click 28 393\n+500 close");
  media::SetMediaTrace(true);
  testing::internal::CaptureStdout();
  RunLines("call 160, 0");
  const std::string traced = testing::internal::GetCapturedStdout();
  media::SetMediaTrace(false);
  EXPECT_EQ(tracks_, (std::vector<int32_t>{7, 0, 3}));
  EXPECT_FALSE(game::ExtrasBgmPlaying());
  EXPECT_EQ(traced, "[Media] bgm stop\n[Media] bgm PCMS\\BGM03.WAV loop\n");  // the room stops BGM 7
}

TEST_F(MusicRoomTest, AMissingPictureBeepsAndReturns) {
  PutPictures();
  gametest::PutBgmWave(dir(), 7, 500);
  std::filesystem::remove(dir() / "GRPH" / "OM_MUS_L.BMP");
  Start();
  gametest::UseWaveBgm();
  game::PlayExtrasBgm(7, true);
  RunLines("call 160, 0");
  EXPECT_EQ(port().beeps, 1);
  EXPECT_EQ(Now(), 0u);
  EXPECT_EQ(game::ExtrasBgmTrack(), 7);
  RunLines("call 160");
  EXPECT_EQ(tip::state.TipError, 12);
}

}  // namespace
}  // namespace scenetest
