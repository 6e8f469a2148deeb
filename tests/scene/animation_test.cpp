// CG animation: frames at their times, talking, pauses, strips shared by name, baking against
// the scene, the statements' errors, and the idle waits waking for the next frame.
#include "scene/animation.h"

#include <set>

#include "host/state.h"
#include "scene/state.h"
#include "support/engine_fixture.h"
#include "gfx/fills.h"
#include "host/random.h"
#include "scene/buffers.h"
#include "scene/talking.h"
#include "tip/state.h"

namespace scenetest {
namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kFrameColours[] = {0x0000C0, 0x00C000, 0xC00000, 0x808080};
constexpr uint32_t kSceneColour = 0x204060;
constexpr int kX = 100, kY = 50;

class AnimationTest : public EngineTest {
 protected:
  // A strip of four 4x2 frames side by side, each one colour; the strip's top-left pixel (in
  // frame 0) and pixel (1, 1) of every frame have the key colour.
  void SetUp() override {
    EngineTest::SetUp();
    gfx::Bitmap strip(16, 2, gfx::PixelFormat::Rgb24);
    for (int f = 0; f < 4; ++f)
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) strip.set_pixel(f * 4 + x, y, x == 1 && y == 1 ? kKey : kFrameColours[f]);
    strip.set_pixel(0, 0, kKey);
    PutPicture("GRPH", "STRIP", strip);
    PutPicture("GRPH", "OTHER", strip);
    Start();
    gfx::FillBitmap(scene::state.SceneBase, kSceneColour);
  }

  // The frame shown at (x, y) on a window picture, judged by a pixel that no key covers; -1 none.
  static int FrameIn(const gfx::Bitmap& window, int x = kX, int y = kY) {
    const uint32_t colour = window.pixel(x + 3, y + 1);
    for (int f = 0; f < 4; ++f)
      if (colour == kFrameColours[f]) return f;
    return -1;
  }
  static int FrameAt(int x = kX, int y = kY) { return FrameIn(*scene::state.WindowCanvas, x, y); }

  // Lets virtual time run to `at` with the animation ticks of a wait, then ticks at `at`.
  void AdvanceTo(uint32_t at) {
    while (static_cast<int32_t>(at - Now()) > 0) scene::TickAndIdle(at);
    scene::TickIfRunning();
  }

  // When the frame at (kX, kY) changed, over `duration` ms from now: {ms after start, frame}.
  std::vector<std::pair<uint32_t, int>> Timeline(uint32_t duration) {
    const uint32_t start = Now();
    std::vector<std::pair<uint32_t, int>> changes;
    int shown = FrameAt();
    for (uint32_t t = 1; t <= duration; ++t) {
      AdvanceTo(start + t);
      if (FrameAt() != shown) changes.emplace_back(t, shown = FrameAt());
    }
    return changes;
  }

  void StartAnimations() {
    ASSERT_EQ(tip::state.TipError, 0);
    scene::StartPreparedAnimations();
  }
};

using Changes = std::vector<std::pair<uint32_t, int>>;

TEST_F(AnimationTest, PlainAnimationShowsEachFrameForItsTimeThenStopsOrLoops) {
  RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,9999\n");
  StartAnimations();
  EXPECT_EQ(Timeline(1500), (Changes{{1, 0}, {200, 1}, {400, 2}}));
  EXPECT_EQ(scene::state.animation.slots[0].state, scene::kSlotStopped);

  RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,200\n");
  StartAnimations();
  EXPECT_EQ(Timeline(700), (Changes{{1, 0}, {200, 1}, {400, 2}, {600, 0}}));
}

TEST_F(AnimationTest, DrawStartsAnimationsThatRunWhilePagesWaitAndTalkWhileThePageTalks) {
  PutPicture("DATA", "FRAME", gfx::Bitmap(600, 60, gfx::PixelFormat::Rgb24));
  PutScript("MAIN",
            "#main\n"
            "cg_frame FRAME, -1, , , 20, 400, 30, 410\n"
            "cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,9999\n"
            "cg_anime 1, OTHER, 200, 50, 4, 2, -1, 0,0,100, 4,0,100, 8,0,100, 12,0,100\n"
            "draw\n"
            "一ページ目\nwrite 0, 1, 1\n"  // talks until the click
            "二ページ目\nwrite 0, 0, 0\n"  // talks while a voice plays: none does
            "end\n");
  std::vector<uint32_t> times;
  for (uint32_t t = 100; t <= 1900; t += 100) times.push_back(t);
  Start("1000 click 1 1\n2000 click 1 1\n", times);
  Play();
  EXPECT_EQ(FrameIn(Captured(100)), 0);
  EXPECT_EQ(FrameIn(Captured(300)), 1);
  EXPECT_EQ(FrameIn(Captured(500)), 2);
  EXPECT_EQ(FrameIn(Captured(900)), 2);
  std::set<int> talking;
  for (uint32_t t = 100; t < 1000; t += 100) talking.insert(FrameIn(Captured(t), 200, 50));
  EXPECT_GE(talking.size(), 3u);
  // Taking the first page down showed the whole scene again; the talking animation then rests
  // on frame 0, and the second page only puts up its frame.
  for (uint32_t t = 1100; t <= 1900; t += 100) EXPECT_EQ(FrameIn(Captured(t), 200, 50), 0) << t;
}

// The shake's step waits once left the animations standing still.
TEST_F(AnimationTest, AnimationsRunWhileTheWindowShakes) {
  PutScript("MAIN",
            "#main\n"
            "cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,9999\n"
            "draw\n"
            "draw_shake , 0, 0, 0, 300, 0, 0, 300\n"
            "end\n");
  Start("", {100, 250, 450});
  Play();
  EXPECT_EQ(FrameIn(Captured(100)), 0);
  EXPECT_EQ(FrameIn(Captured(250)), 1);
  EXPECT_EQ(FrameIn(Captured(450)), 2);
}

TEST_F(AnimationTest, RepeatingAnimationPausesAtRandomBetweenPasses) {
  RunLines("cg_anime 3000, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,9999\n");
  StartAnimations();
  const Changes changes = Timeline(20000);
  ASSERT_GE(changes.size(), 6u);
  EXPECT_GE(changes[0].first, 1500u);
  EXPECT_LE(changes[0].first, 3001u);
  for (size_t i = 0; i + 1 < changes.size(); ++i) {
    const int frame = changes[i].second;
    const uint32_t shown_for = changes[i + 1].first - changes[i].first;
    EXPECT_EQ(changes[i + 1].second, (frame + 1) % 3);
    if (frame < 2)
      EXPECT_EQ(shown_for, 200u);
    else
      EXPECT_TRUE(shown_for == 100 || (shown_for >= 1500 && shown_for <= 3000)) << shown_for;
  }
}

TEST_F(AnimationTest, ALongStallAdvancesAnimationsByAtMostATenthOfASecond) {
  RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,9999\n");
  StartAnimations();
  AdvanceTo(Now() + 1);
  ASSERT_EQ(FrameAt(), 0);
  host::port().Sleep(5000);
  const uint32_t stall_end = Now();
  AdvanceTo(stall_end + 98);
  EXPECT_EQ(FrameAt(), 0);
  AdvanceTo(stall_end + 99);
  EXPECT_EQ(FrameAt(), 1);
}

TEST_F(AnimationTest, TalkingFollowsThePageTimeOrTheWaveChannelAndRestsOnFrameZero) {
  RunLines("cg_anime 1, STRIP, 100, 50, 4, 2, -1, 0,0,100, 4,0,100, 8,0,100, 12,0,100\n");
  StartAnimations();
  scene::state.TalkTime = 1;  // the whole page
  const Changes talking = Timeline(2000);
  EXPECT_GE(talking.size(), 10u);
  for (size_t i = 1; i < talking.size(); ++i) EXPECT_EQ(talking[i].first % 100, 0u) << i;

  scene::state.TalkTime = 0;  // the wave channel, which is silent
  AdvanceTo(Now() + 1);
  EXPECT_EQ(FrameAt(), 0);
  EXPECT_TRUE(Timeline(500).empty());

  static bool voice_playing = true;
  scene::voice_channel.busy = [] { return voice_playing; };
  EXPECT_FALSE(Timeline(1000).empty());
  voice_playing = false;
  AdvanceTo(Now() + 1);
  EXPECT_EQ(FrameAt(), 0);
  scene::voice_channel = {};

  scene::state.TalkTime = 300;
  scene::state.TalkStart = Now();
  const Changes timed = Timeline(1000);
  ASSERT_FALSE(timed.empty());
  EXPECT_LE(timed.back().first, 301u);
  EXPECT_EQ(FrameAt(), 0);
  EXPECT_EQ(scene::state.TalkTime, 0);
}

TEST_F(AnimationTest, FramesAreBakedAgainstTheSceneUnderTheFirstAnimationOfAStrip) {
  gfx::FillArea(&scene::state.SceneBase->canvas(), 0x111111, 200, 0, 4, 2);
  RunLines(
      "cg_anime 0, STRIP, 100, 50, 4, 2, , 0,0,200, 4,0,9999\n"
      "cg_anime 0, strip, 200, 0, 4, 2, 0xFF00FF, 0,0,200, 4,0,9999\n");
  StartAnimations();
  AdvanceTo(Now() + 1);
  EXPECT_EQ(scene::state.WindowCanvas->pixel(kX, kY), kSceneColour);  // the key pixel shows the scene
  EXPECT_EQ(scene::state.WindowCanvas->pixel(kX + 1, kY + 1), kSceneColour);
  EXPECT_EQ(scene::state.WindowCanvas->pixel(kX + 2, kY), kFrameColours[0]);
  // The shared strip was baked for (100, 50) first; the frames keep that background.
  EXPECT_EQ(scene::state.WindowCanvas->pixel(201, 1), kSceneColour);
  EXPECT_EQ(scene::state.animation.strips[0].references, 2);
  EXPECT_EQ(scene::state.animation.strips[1].references, 0);
}

TEST_F(AnimationTest, SlotsAndStripsAreSharedReplacedAndRemoved) {
  const scene::AnimationState& a = scene::state.animation;
  RunLines(
      "cg_anime 0, STRIP, 10, 10, 4, 2, -1, 0,0,200\n"
      "cg_anime 0, OTHER, 20, 10, 4, 2, -1, 0,0,200\n"
      "cg_anime 1, Strip, 10, 10, 4, 2, -1, 4,0,200\n");  // replaces the first
  ASSERT_EQ(tip::state.TipError, 0);
  EXPECT_EQ(a.AnimationSlotCount, 2);
  EXPECT_EQ(a.strips[0].references, 1);
  EXPECT_EQ(a.strips[1].references, 1);
  EXPECT_EQ(a.slots[0].x, 10);  // the freed slot was taken again
  EXPECT_EQ(a.slots[0].mode, 1);
  EXPECT_TRUE(a.AnimationsPrepared);

  RunLines("cg_anime -1, 20, 10\n");
  EXPECT_EQ(a.slots[1].x, -1);
  EXPECT_EQ(a.strips[1].references, 0);
  EXPECT_EQ(a.AnimationSlotCount, 2);
  scene::EnableAnimations(-1);
  RunLines("cg_anime -1, 10, 10\n");  // the last one: everything goes, the pause ends
  EXPECT_EQ(a.AnimationSlotCount, 0);
  EXPECT_EQ(a.AnimationPause, 0);
  EXPECT_FALSE(a.AnimationsPrepared);

  RunLines("cg_anime 0, STRIP, 10, 10, 4, 2, -1, 0,0,200\ncg_anime\n");
  EXPECT_EQ(a.AnimationSlotCount, 0);
  EXPECT_EQ(tip::state.TipError, 0);
}

TEST_F(AnimationTest, PauseLevelsNestAndResume) {
  RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,200\n");
  StartAnimations();
  AdvanceTo(Now() + 1);
  RunLines("cg_anime_enable -1\ncg_anime_enable -1\ncg_anime_enable 1\n");
  EXPECT_EQ(scene::state.animation.AnimationPause, -1);
  EXPECT_TRUE(Timeline(1000).empty());
  RunLines("cg_anime_enable 0\n");
  EXPECT_EQ(Timeline(1000).size(), 5u);

  scene::state.animation.AnimationPause = 3;
  scene::EnableAnimations(-1);  // a positive count pauses as deeply as possible
  EXPECT_EQ(scene::state.animation.AnimationPause, INT32_MIN);
  scene::EnableAnimations(-1);
  EXPECT_EQ(scene::state.animation.AnimationPause, INT32_MIN);
  scene::EnableAnimations(1);
  EXPECT_EQ(scene::state.animation.AnimationPause, INT32_MIN + 1);
}

TEST_F(AnimationTest, StatementErrors) {
  std::string frames31, frames32;
  for (int i = 0; i < 31; ++i) frames31 += ", 0,0,100";
  frames32 = frames31 + ", 0,0,100";
  struct Case {
    std::string lines;
    int error;
  };
  std::string seventeen;
  for (int i = 0; i < 17; ++i) seventeen += "cg_anime 0, STRIP, " + std::to_string(i) + ", 0, 4, 2, -1, 0,0,100\n";
  const Case cases[] = {
      {"cg_anime 0, STRIP, 0, 0, 4, 2, -1" + frames31 + "\n", 0},
      {"cg_anime 0, STRIP, 0, 0, 4, 2, -1" + frames32 + "\n", 12},
      {"cg_anime 0, STRIP, 0, 0, 4, 2, -1\n", 12},
      {"cg_anime 0, STRIP, 0, 0, 4, 2, -1, 0, 0\n", 12},
      {"cg_anime 0, STRIP, 0, 0, 4, 2, -1, 0, 0, 50\n", 23},
      {"cg_anime 50, STRIP, 0, 0, 4, 2, -1, 0,0,100\n", 23},
      {"cg_anime -2\n", 23},
      {"cg_anime 0, STRIP, 0, 0, 0, 2, -1, 0,0,100\n", 23},
      {"cg_anime 0, NOSUCH, 0, 0, 4, 2, -1, 0,0,100\n", 103},
      // The strip is a plain name: an extension is not part of it.
      {"cg_anime 0, STRIP.BMP, 0, 0, 4, 2, -1, 0,0,100\n", 20},
      {"cg_anime -1, 10, 10\n", 18},
      {seventeen, 17},
      {"cg_anime_enable 2\n", 23},
      {"cg_anime_enable\n", 12},
  };
  for (const Case& c : cases) {
    Start();
    RunLines(c.lines);
    EXPECT_EQ(tip::state.TipError, c.error) << c.lines;
  }
  Start();
  scene::state.ScreenKind = 2;  // a map: refused before anything is read
  RunLines("cg_anime ???\n");
  EXPECT_EQ(tip::state.TipError, 193);
}

TEST_F(AnimationTest, IdleWaitsSleepUntilTheNextFrameIsDue) {
  RunLines("cg_anime 0, STRIP, 100, 50, 4, 2, -1, 0,0,200, 4,0,200, 8,0,200\n");
  StartAnimations();
  const uint32_t start = Now();
  AdvanceTo(start + 1);
  port().idle_wakes.clear();
  scene::TickAndIdle(start + 5000);
  ASSERT_EQ(port().idle_wakes.size(), 1u);
  EXPECT_EQ(port().idle_wakes[0], start + 200);  // not the wait's own deadline

  scene::EnableAnimations(-1);
  port().idle_wakes.clear();
  scene::TickAndIdle(start + 5000);
  EXPECT_EQ(port().idle_wakes, std::vector<uint32_t>{start + 5000});

  scene::EnableAnimations(0);
  port().idle_wakes.clear();
  EXPECT_TRUE(scene::WithinTimeTicking(Now(), 10));
  host::state.QuitRequested = true;
  EXPECT_FALSE(scene::WithinTimeTicking(Now(), 10));
  EXPECT_TRUE(scene::TickAndPump());
}

}  // namespace
}  // namespace scenetest
