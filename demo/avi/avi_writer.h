#pragma once
// Writes generated pictures and sound as an AVI file through FFmpeg's encoders: the video
// codecs of the games' era (MS Video 1, Cinepak) and PCM sound. Used by the demo generator, the
// tests and the benchmarks; the engine itself only reads videos.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/bitmap.h"

namespace demo {

struct AviLayout {
  std::string codec = "msvideo1";  // or "cinepak"
  int width = 160, height = 120;
  int frames_per_second = 10;
  int frame_count = 10;
  int sound_rate = 22050;  // mono 16-bit PCM; 0: no sound track
};

// Draws frame `index` into `picture` (already sized).
using DrawFrame = std::function<void(int index, gfx::Bitmap& picture)>;
// The sound: `count` mono samples from sample `first` on.
using MakeSound = std::function<void(int64_t first, int count, int16_t* samples)>;

// Writes the file (complete or not at all). False with a reason.
bool WriteAvi(const std::string& path, const AviLayout& layout, const DrawFrame& draw, const MakeSound& sound,
              std::string& error);

}  // namespace demo
