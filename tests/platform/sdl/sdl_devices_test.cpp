// The pure parts of the real host's devices: the beep tone and the joystick reading.
#include <SDL_joystick.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/beep_tone.h"
#include "platform/sdl/sdl_joysticks.h"

namespace {

using platform::BeepTone;
using platform::kBeepFrames;

// Frames of `out` (stereo) whose samples differ from `base`.
int ChangedFrames(const std::vector<int16_t>& out, int16_t base) {
  int changed = 0;
  for (size_t i = 0; i < out.size(); i += 2) changed += out[i] != base || out[i + 1] != base;
  return changed;
}

TEST(SdlBeepTone, LastsItsLengthAcrossBuffersThenStops) {
  BeepTone tone;
  std::vector<int16_t> buffer(2 * 1000);
  tone.MixInto(buffer.data(), 1000);
  EXPECT_EQ(ChangedFrames(buffer, 0), 0);  // not started: nothing mixed

  tone.Start();
  int sounding = 0, buffers = 0;
  while (tone.playing() && buffers < 100) {
    std::fill(buffer.begin(), buffer.end(), int16_t{0});
    tone.MixInto(buffer.data(), 1000);
    sounding += ChangedFrames(buffer, 0);
    ++buffers;
  }
  EXPECT_EQ(buffers, (kBeepFrames + 999) / 1000);
  // The fade edges start and end on silent samples; everything between sounds.
  EXPECT_GT(sounding, kBeepFrames * 9 / 10);
  std::fill(buffer.begin(), buffer.end(), int16_t{0});
  tone.MixInto(buffer.data(), 1000);
  EXPECT_EQ(ChangedFrames(buffer, 0), 0);
}

TEST(SdlBeepTone, SaturatesOverLoudInput) {
  BeepTone tone;
  tone.Start();
  std::vector<int16_t> buffer(2 * 2000, 32000);
  tone.MixInto(buffer.data(), 2000);
  EXPECT_EQ(*std::max_element(buffer.begin(), buffer.end()), 32767);
  EXPECT_LT(*std::min_element(buffer.begin(), buffer.end()), 32000);  // the tone's troughs
  std::vector<int16_t> low(2 * 2000, -32000);
  tone.Start();
  tone.MixInto(low.data(), 2000);
  EXPECT_EQ(*std::min_element(low.begin(), low.end()), -32768);
}

TEST(SdlJoystickReading, AxesHatAndButtons) {
  struct Case {
    int axis_x, axis_y;
    uint8_t hat;
    uint32_t buttons;
    uint32_t x, y;
  };
  const Case cases[] = {
      {-32768, 32767, SDL_HAT_CENTERED, 0x5, 0, 0xFFFF},
      {0, 0, SDL_HAT_CENTERED, 0, 0x8000, 0x8000},
      // A d-pad drives the stick to its edges.
      {0, 0, SDL_HAT_RIGHTUP, 0, 0xFFFF, 0},
      {0, 0, SDL_HAT_LEFTDOWN, 0, 0, 0xFFFF},
  };
  for (const Case& c : cases) {
    const auto r = platform::ReadingFromState(c.axis_x, c.axis_y, c.hat, c.buttons);
    EXPECT_EQ(r.x, c.x) << c.axis_x << "," << c.axis_y << " hat " << int{c.hat};
    EXPECT_EQ(r.y, c.y) << c.axis_x << "," << c.axis_y << " hat " << int{c.hat};
  }
  EXPECT_EQ(platform::ReadingFromState(-32768, 32767, SDL_HAT_CENTERED, 0x5).buttons, 0x5u);
}

}  // namespace
