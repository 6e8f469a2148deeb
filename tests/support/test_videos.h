#pragma once
// Small videos for tests: every frame one plain colour from a table (colours whose channels are
// 0 or 255, which the era codecs keep exactly), with or without a tone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <string>

#include "avi/avi_writer.h"
#include "support/pictures.h"

namespace testvideo {

// 0x00BBGGRR; frame i shows kColours[i % 8].
constexpr std::array<uint32_t, 8> kColours{0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
                                           0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x000000};

inline uint32_t ColourOfFrame(int index) { return kColours[static_cast<size_t>(index) % kColours.size()]; }

// The largest channel difference between two colours (Cinepak's colour space is not exact).
inline int ColourDistance(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return most;
}

// `frame_count` frames at `fps` of width x height; a 440 Hz tone when `sound_rate` > 0.
inline void Write(const std::string& path, int frame_count = 10, int fps = 10, int width = 160, int height = 120,
                  int sound_rate = 0, const std::string& codec = "msvideo1") {
  demo::AviLayout layout;
  layout.codec = codec;
  layout.width = width;
  layout.height = height;
  layout.frames_per_second = fps;
  layout.frame_count = frame_count;
  layout.sound_rate = sound_rate;
  auto draw = [](int index, gfx::Bitmap& picture) {
    gfx_test::Paint(picture, [index](int, int) { return ColourOfFrame(index); });
  };
  auto tone = [sound_rate](int64_t first, int count, int16_t* samples) {
    for (int i = 0; i < count; ++i)
      samples[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(first + i) / sound_rate));
  };
  std::string error;
  ASSERT_TRUE(demo::WriteAvi(path, layout, draw, tone, error)) << error;
}

}  // namespace testvideo
