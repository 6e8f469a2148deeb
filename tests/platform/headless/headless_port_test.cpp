// The headless host's run limits: the virtual-time limit and the watchdog for a stalled clock.
#include "platform/headless/headless_port.h"

#include <gtest/gtest.h>

#include "host/timing.h"
#include "support/headless_fixture.h"

namespace {

using HeadlessPortTest = HeadlessTest;

TEST_F(HeadlessPortTest, MaxMsEndsTheRunAsIfTheWindowWereClosed) {
  platform::HeadlessOptions options;
  options.max_ms = 50;
  options.answer_yes = false;  // even a refused close ends the run
  Start(std::move(options));
  static int closes = 0;
  closes = 0;
  host::handlers.CloseRequested = [] { ++closes; };
  EXPECT_TRUE(host::WaitMs(1000));
  EXPECT_EQ(host::NowMs(), 50u);
  EXPECT_TRUE(port().max_ms_reached());
  EXPECT_EQ(closes, 1);
}

// A script that never waits pumps between statements but never moves the virtual clock.
TEST_F(HeadlessPortTest, WatchdogEndsARunWhoseVirtualClockStandsStill) {
  platform::HeadlessOptions options;
  options.stall_limit_real_ms = 20;
  Start(std::move(options));
  uint64_t pumps = 0;
  while (!host::PumpMessages()) ++pumps;
  EXPECT_TRUE(port().stalled());
  EXPECT_FALSE(port().max_ms_reached());
  EXPECT_EQ(host::NowMs(), 0u);
  EXPECT_GT(pumps, 0u);
}

TEST_F(HeadlessPortTest, WatchdogLeavesARunAloneWhileItsClockMoves) {
  platform::HeadlessOptions options;
  options.stall_limit_real_ms = 20;
  options.max_ms = 2000;
  Start(std::move(options));
  while (!host::WaitMs(1)) {
  }
  EXPECT_FALSE(port().stalled());
  EXPECT_TRUE(port().max_ms_reached());
}

}  // namespace
