#include "host/timing.h"

#include <utility>
#include <vector>

#include "host/random.h"
#include "host/state.h"
#include "support/headless_fixture.h"

namespace {

using TimingTest = HeadlessTest;

TEST_F(TimingTest, WaitMsZeroPumpsOnceWithoutTime) {
  uint32_t before = host::NowMs();
  EXPECT_FALSE(host::WaitMs(0));
  EXPECT_FALSE(host::WaitMs(-5));
  EXPECT_EQ(host::NowMs(), before);
}

TEST_F(TimingTest, WaitMsLastsExactlyItsDurationOnTheVirtualClock) {
  uint32_t before = host::NowMs();
  EXPECT_FALSE(host::WaitMs(250));
  EXPECT_EQ(host::NowMs() - before, 250u);
}

TEST_F(TimingTest, WaitEndsEarlyWhenQuitting) {
  platform::HeadlessOptions options;
  options.events = platform::ParseScriptedInput("100 down RETURN").events;
  Start(std::move(options));
  host::handlers.KeyDown = [](int) { host::state.QuitRequested = true; };
  EXPECT_TRUE(host::WaitMs(5000));
  EXPECT_LT(host::NowMs(), 200u);
}

TEST_F(TimingTest, StepTimersTakeTheLowestFreeSlotAndRunOutOfSlots) {
  for (int i = 0; i < host::kStepTimerCount; ++i) EXPECT_EQ(host::StartStepTimer(10), i);
  EXPECT_EQ(host::StartStepTimer(10), -1);
  uint32_t before = host::NowMs();
  EXPECT_FALSE(host::WaitStepTimer(-1));  // an unpaced frame does not wait
  EXPECT_EQ(host::NowMs(), before);
  host::ReleaseStepTimer(5);
  host::ReleaseStepTimer(99);  // ignored
  EXPECT_EQ(host::StartStepTimer(10), 5);
}

TEST_F(TimingTest, StepTimerPacesAFrameAndNegativeDurationDoesNotWait) {
  int slot = host::StartStepTimer(40);
  host::WaitMs(15);  // drawing the frame took 15 ms
  uint32_t before = host::NowMs();
  host::WaitStepTimer(slot);
  EXPECT_EQ(host::NowMs() - before, 25u);
  EXPECT_FALSE(host::StepTimerRunning(slot));  // released

  slot = host::StartStepTimer(-100);
  EXPECT_FALSE(host::StepTimerRunning(slot));
}

// A virtual-clock host that draws effect frames ahead by `lead` ms, noting each hold: when the
// frame wait ended and until when the next frame must wait to be shown.
class DrawAheadPort : public platform::HeadlessPort {
 public:
  explicit DrawAheadPort(uint32_t lead) : HeadlessPort({}), lead_(lead) {}
  uint32_t FrameLeadMs() override { return lead_; }
  void PresentNotBefore(uint32_t at_ms) override { holds.emplace_back(NowMs(), at_ms); }
  std::vector<std::pair<uint32_t, uint32_t>> holds;

 private:
  uint32_t lead_;
};

TEST(FrameTimerTest, FramesDrawnAheadAreHeldUntilThePreviousFrameEnds) {
  struct Case {
    uint32_t lead;
    int32_t frame_ms, drawing_ms;
    std::vector<std::pair<uint32_t, uint32_t>> holds;
    uint32_t waits_end, finished;  // when the last frame wait ended; when the effect's time is over
  };
  const Case cases[] = {
      // Each wait ends 5 ms early; the next frame starts where the last one ends, not when it
      // began to be drawn.
      {5, 30, 0, {{25, 30}, {55, 60}, {85, 90}}, 85, 90},
      {5, 30, 10, {{25, 30}, {55, 60}, {85, 90}}, 85, 90},
      // A lead over the whole frame draws each frame as soon as the one before is shown.
      {40, 30, 0, {{1, 30}, {30, 60}, {60, 90}}, 60, 90},
      // Drawing slower than the frames: no wait ends ahead, nothing is held.
      {5, 30, 40, {}, 3 * 41, 3 * 41},
  };
  for (const Case& c : cases) {
    ResetHostState();
    DrawAheadPort port(c.lead);
    host::SetPort(&port);
    for (int frame = 0; frame < 3; ++frame) {
      const int slot = host::StartFrameTimer(c.frame_ms);
      host::WaitMs(c.drawing_ms);
      EXPECT_FALSE(host::WaitFrameTimer(slot));
      EXPECT_FALSE(host::StepTimerRunning(slot));  // released
    }
    EXPECT_EQ(port.holds, c.holds) << "lead " << c.lead << ", drawing " << c.drawing_ms;
    EXPECT_EQ(host::NowMs(), c.waits_end) << "lead " << c.lead << ", drawing " << c.drawing_ms;
    EXPECT_FALSE(host::FinishFrames());
    EXPECT_EQ(host::NowMs(), c.finished) << "lead " << c.lead << ", drawing " << c.drawing_ms;
    host::SetPort(nullptr);
  }
}

TEST(FrameTimerTest, AFrameCutShortByQuittingHoldsNothing) {
  ResetHostState();
  DrawAheadPort port(5);
  host::SetPort(&port);
  const int slot = host::StartFrameTimer(30);
  host::state.QuitRequested = true;
  EXPECT_TRUE(host::WaitFrameTimer(slot));
  EXPECT_TRUE(port.holds.empty());
  host::state.QuitRequested = false;
  EXPECT_EQ(host::StartStepTimer(10), slot);  // released
  host::SetPort(nullptr);
}

TEST(NextRandomTest, SeedsFromTheClockAndFollowsTheFormula) {
  platform::HeadlessPort headless({});
  host::SetPort(&headless);
  uint32_t state = 0;
  EXPECT_EQ(host::NextRandom(0, state), 0);
  EXPECT_EQ(state, 1u);  // clock 0, made odd
  headless.Idle(0);
  headless.Idle(0);  // clock 2
  EXPECT_EQ(host::NextRandom(-1, state), 0);
  EXPECT_EQ(state, 3u);
  host::SetPort(nullptr);

  struct Step {
    int32_t range;
    uint32_t state_after;
    int32_t result;
  };
  // From state 3: 3*259=777; 777*259=201243 & 0x7FFF = 4635; 4635*259 = 1200465 & 0x7FFF = 20817.
  const Step steps[] = {{10, 777, (10 * 777) >> 15}, {100, 4635, (100 * 4635) >> 15},
                        {32768, 20817, 20817}};
  for (const Step& step : steps) {
    EXPECT_EQ(host::NextRandom(step.range, state), step.result);
    EXPECT_EQ(state, step.state_after);
    EXPECT_EQ(state & 1u, 1u);
  }
}

TEST(NextRandomTest, LargeRangesStayBelowTheRange) {
  uint32_t state = 0x7FFF;
  for (int i = 0; i < 1000; ++i) {
    int32_t value = host::NextRandom(0x7FFFFFFF, state);
    ASSERT_GE(value, 0);
  }
}

}  // namespace
