// The learnt hand-over time that a frame held for its moment begins that much ahead of it:
// it must err short, so it comes only from comparable recent hand-overs, at their shortest.
#include "platform/sdl/handover_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using std::chrono::microseconds;

constexpr int64_t kWhole = 640 * 500, kStrip = 640 * 8;

TEST(HandOverTimeTest, EstimatesFromTheShortestComparableRecentHandOverLessACushion) {
  struct Case {
    const char* what;
    std::vector<std::pair<int64_t, int>> took;  // pixels, microseconds
    int64_t pixels;
    int64_t expected_us;
  };
  const Case cases[] = {
      {"nothing known yet", {}, kWhole, 0},
      {"too few comparable", {{kWhole, 400}, {kWhole, 380}, {kWhole, 390}}, kWhole, 0},
      // 320 less an eighth (40) and 10; a slow hand-over (the display busy) changes nothing.
      {"the shortest of four", {{kWhole, 400}, {kWhole, 320}, {kWhole, 3000}, {kWhole, 390}}, kWhole, 270},
      {"larger areas say nothing about a smaller one",
       {{kWhole, 400}, {kWhole, 320}, {kWhole, 300}, {kWhole, 390}}, kStrip, 0},
      {"much smaller areas say nothing about a larger one",
       {{kStrip, 100}, {kStrip, 90}, {kStrip, 95}, {kStrip, 99}}, kWhole, 0},
      {"an area up to twice as large counts", {{kStrip, 100}, {kStrip, 96}, {kStrip, 95}, {kStrip, 99}}, kStrip * 2 - 1, 74},
      {"a short hand-over leaves no cushion below zero", {{1, 5}, {1, 6}, {1, 7}, {1, 8}}, 1, 0},
      {"empty hand-overs are not learnt", {{0, 500}, {0, 500}, {0, 500}, {0, 500}}, 0, 0},
  };
  for (const Case& c : cases) {
    platform::HandOverTime handover;
    for (const auto& [pixels, us] : c.took) handover.Took(pixels, microseconds{us});
    EXPECT_EQ(handover.For(c.pixels).count(), c.expected_us) << c.what;
  }
}

TEST(HandOverTimeTest, ForgetsOldHandOvers) {
  platform::HandOverTime handover;
  for (int i = 0; i < 4; ++i) handover.Took(kWhole, microseconds{80});  // the display was faster then
  for (int i = 0; i < 60; ++i) handover.Took(kWhole, microseconds{320});
  EXPECT_EQ(handover.For(kWhole).count(), 80 - 10 - 10);
  for (int i = 0; i < 4; ++i) handover.Took(kWhole, microseconds{320});
  EXPECT_EQ(handover.For(kWhole).count(), 320 - 40 - 10);
}

}  // namespace
