// The video statement: the panel at its place or over the whole window, composited over a
// window picture it never touches, looping, the waits and what ends them, the menu bar, and
// files that cannot be played.
#include "scene/video.h"

#include "host/state.h"
#include "support/engine_fixture.h"
#include "host/video_panel.h"
#include "media/video_player.h"
#include "platform/common/presented_picture.h"
#include "support/test_videos.h"
#include "tip/state.h"

namespace scenetest {
namespace {

// Ten frames of 160x120 at 10 frames a second: frame i from 100 i ms into a pass.
class VideoTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testvideo::Write((dir() / "OP.AVI").string());
  }

  // Lets virtual time pass as a wait would, up to `at`.
  void PumpUntil(uint32_t at) {
    while (static_cast<int32_t>(Now() - at) < 0) host::IdlePump(at);
  }
  static uint32_t Seen(int x, int y) { return platform::PresentedPicture()->pixel(x, y); }
};

TEST_F(VideoTest, ThePanelShowsTheFrameOfTheTimeOverAnUntouchedPictureAndLoops) {
  Start();
  RunLines("video op.avi, 100, 50, 1\n");
  const uint32_t start = Now();
  EXPECT_FALSE(host::state.MenuBarShown);
  const host::VideoPanel& panel = host::state.video_panel;
  EXPECT_TRUE(panel.shown);
  EXPECT_EQ(panel.left, 100);
  EXPECT_EQ(panel.top, 50);
  EXPECT_EQ(panel.width, 160);
  EXPECT_EQ(panel.height, 120);
  for (uint32_t at : {50u, 350u, 999u, 1050u, 1420u}) {
    PumpUntil(start + at);
    SCOPED_TRACE(at);
    EXPECT_EQ(Seen(100, 50), testvideo::ColourOfFrame(static_cast<int>(at % 1000 / 100)));
    EXPECT_EQ(Seen(259, 169), Seen(100, 50));
    EXPECT_EQ(Seen(99, 50), 0u);   // beside the panel: the window picture
    EXPECT_EQ(Seen(100, 170), 0u);
    EXPECT_EQ(host::WindowPicture()->pixel(150, 100), 0u);  // never drawn into
  }
  EXPECT_TRUE(scene::VideoRunning());
  RunLines("video\n");
  EXPECT_FALSE(panel.shown);
  EXPECT_TRUE(host::state.MenuBarShown);
  EXPECT_EQ(Seen(150, 100), 0u);
}

// A looping video with sound keeps its pictures and its sound in step pass after pass: the
// sound of a pass never runs on into the next one's time.
TEST_F(VideoTest, ALoopingVideoWithSoundKeepsItsPaceOverManyPasses) {
  testvideo::Write((dir() / "TONE.AVI").string(), 10, 10, 160, 120, 22050);
  Start();
  RunLines("video tone.avi, 0, 0, 1\n");
  const uint32_t start = Now();
  for (uint32_t pass : {1u, 5u, 10u, 20u, 30u}) {
    for (uint32_t at : {50u, 550u, 950u}) {
      PumpUntil(start + pass * 1000 + at);
      SCOPED_TRACE(std::to_string(pass) + " " + std::to_string(at));
      EXPECT_EQ(Seen(5, 5), testvideo::ColourOfFrame(static_cast<int>(at / 100)));
    }
  }
}

TEST_F(VideoTest, TheWholeWindowFormScalesAndWaitsForTheEnd) {
  Start({}, {450});
  RunLines("video op.avi, -1, 0\n");
  EXPECT_NEAR(static_cast<double>(Now()), 1000.0, 2.0);
  const gfx::Bitmap& seen = Captured(450);
  for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {320, 240}}) EXPECT_EQ(seen.pixel(x, y), testvideo::ColourOfFrame(4));
  EXPECT_FALSE(host::state.video_panel.shown);  // the wait's end stops the video
  EXPECT_TRUE(host::state.MenuBarShown);
}

TEST_F(VideoTest, WhatEndsTheWait) {
  struct Case {
    const char* line;
    const char* input;
    uint32_t ends_at;
  };
  const Case cases[] = {
      {"video op.avi, 0, 0, 2\n", "300 click 10 10\n", 300},        // a click on the panel decides
      {"video op.avi, 0, 0, 2, 1\n", "300 key RETURN\n", 300},
      {"video op.avi, 0, 0, 2, 0\n", "300 click 10 10\n", 1000},    // cannot be cut short
      {"video op.avi, 0, 0, 2, 2\n", "200 down CONTROL\n", 200},    // held skip
      {"video op.avi, 0, 0, 2, 1\n", "200 down CONTROL\n", 1000},
      {"video op.avi, 0, 0, 0\n", "", 0},                           // no wait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(c.input));
    Start(c.input);
    RunLines(c.line);
    EXPECT_NEAR(static_cast<double>(Now()), c.ends_at, 2.0);
  }
  EXPECT_TRUE(scene::VideoRunning());  // mode 0 plays on by itself
  PumpUntil(1100);
  EXPECT_FALSE(scene::VideoRunning());
  EXPECT_TRUE(host::state.video_panel.shown);  // the last frame stays until the video is stopped
  EXPECT_EQ(Seen(10, 10), testvideo::ColourOfFrame(9));
}

TEST_F(VideoTest, AVideoThatCannotPlayIsAnUnreadableDataError) {
  std::ofstream(dir() / "TEXT.AVI") << "not a video at all";
  for (const char* line : {"video missing.avi, 0, 0\n", "video text.avi, 0, 0\n"}) {
    SCOPED_TRACE(line);
    Start();
    RunLines(line);
    EXPECT_EQ(tip::state.TipError, 103);
    EXPECT_FALSE(host::state.video_panel.shown);
    EXPECT_TRUE(host::state.MenuBarShown);
    tip::state.TipError = 0;
  }
}

TEST_F(VideoTest, ParametersOutOfRange) {
  for (const char* line : {"video op.avi, 640, 0\n", "video op.avi, 0, -2\n", "video op.avi, 0, 0, 3\n",
                           "video op.avi, 0, 0, 2, 3\n"}) {
    SCOPED_TRACE(line);
    Start();
    RunLines(line);
    EXPECT_EQ(tip::state.TipError, 23);
    tip::state.TipError = 0;
  }
  Start();
  RunLines("video op.avi\n");
  EXPECT_EQ(tip::state.TipError, 12);
  tip::state.TipError = 0;
}

}  // namespace
}  // namespace scenetest
