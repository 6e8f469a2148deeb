#pragma once
// A 320x240 video for the benchmarks, with pictures that change everywhere from frame to frame
// (drifting colour bands), so the decoders do real work.
#include <cmath>
#include <string>

#include "avi/avi_writer.h"

namespace bench {

inline bool WriteSampleVideo(const std::string& path, const std::string& codec, int frames, std::string& error) {
  demo::AviLayout layout;
  layout.codec = codec;
  layout.width = 320;
  layout.height = 240;
  layout.frames_per_second = 15;
  layout.frame_count = frames;
  layout.sound_rate = 0;
  auto draw = [](int index, gfx::Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        double wave = std::sin((x + index * 4) * 0.05) + std::cos((y - index * 3) * 0.07);
        int r = static_cast<int>(128 + 60 * wave), g = (x * 255 / 320 + index * 5) & 0xFF, b = y * 255 / 240;
        picture.set_pixel(x, y, static_cast<uint32_t>(b << 16 | g << 8 | r));
      }
  };
  return demo::WriteAvi(path, layout, draw, {}, error);
}

}  // namespace bench
