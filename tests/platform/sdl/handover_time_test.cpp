// The learnt hand-over time that a frame held for its moment begins that much ahead of it:
// it must err short, so it comes only from many hand-overs of the same size, at the shortest
// ever seen, with the least wake-up lateness ever seen, less a cushion.
#include "platform/sdl/handover_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::microseconds;

struct Size {
  int width, height;
};
constexpr Size kWhole{640, 500}, kStrip{640, 50};

void Took(platform::HandOverTime& handover, Size size, const std::vector<int>& us) {
  for (int duration : us) handover.Took(size.width, size.height, microseconds{duration});
}

TEST(HandOverTimeTest, EstimatesFromTheShortestOfManyHandOversOfTheSameSizeLessACushion) {
  struct Case {
    const char* what;
    Size took_size;
    std::vector<int> took_us;
    Size asked;
    int expected_us;
  };
  const std::vector<int> eight = {400, 320, 3000, 390, 350, 330, 420, 360};
  const Case cases[] = {
      {"nothing known yet", kWhole, {}, kWhole, 0},
      {"too few", kWhole, {400, 320, 390, 350, 330, 420, 360}, kWhole, 0},
      // 320 less an eighth (40) and 50; a slow hand-over (the display busy) changes nothing.
      {"the shortest of eight", kWhole, eight, kWhole, 230},
      {"another size says nothing", kWhole, eight, kStrip, 0},
      {"nor does the same area in another shape", kWhole, eight, Size{500, 640}, 0},
      {"a short hand-over leaves no cushion below zero", Size{1, 1}, {40, 40, 40, 40, 40, 40, 40, 40}, Size{1, 1}, 0},
      {"empty hand-overs are not learnt", Size{0, 0}, eight, Size{0, 0}, 0},
  };
  for (const Case& c : cases) {
    platform::HandOverTime handover;
    Took(handover, c.took_size, c.took_us);
    EXPECT_EQ(handover.For(c.asked.width, c.asked.height).count(), c.expected_us) << c.what;
  }
}

TEST(HandOverTimeTest, ABusySpellNeverRaisesTheEstimate) {
  platform::HandOverTime handover;
  Took(handover, kWhole, std::vector<int>(8, 120));  // the display server had a processor to itself
  Took(handover, kWhole, std::vector<int>(100, 320));
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 120 - 15 - 50);
}

TEST(HandOverTimeTest, BeginsEarlierByTheLeastWakeUpLatenessSeen) {
  platform::HandOverTime handover;
  handover.WokeLate(microseconds{90});
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 0) << "no hand-over of the size known yet";
  Took(handover, kWhole, std::vector<int>(8, 310));
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 400 - 50 - 50);
  handover.WokeLate(microseconds{70});
  handover.WokeLate(microseconds{900});  // a late wake-up never raises the estimate
  handover.WokeLate(microseconds{-5});   // nor is a clock read before the moment learnt
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 380 - 47 - 50);
}

TEST(HandOverTimeTest, KeepsTheSizesUsedMostRecently) {
  platform::HandOverTime handover;
  Took(handover, kWhole, std::vector<int>(8, 320));
  for (int height = 1; height <= 15; ++height) Took(handover, Size{640, height}, {50});
  Took(handover, kWhole, {320});  // still known: its estimate stays
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 230);
  for (int height = 16; height <= 31; ++height) Took(handover, Size{640, height}, {50});
  EXPECT_EQ(handover.For(kWhole.width, kWhole.height).count(), 0);  // pushed out by sixteen newer sizes
}

}  // namespace
