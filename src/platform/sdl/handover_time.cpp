#include "platform/sdl/handover_time.h"

#include <algorithm>

namespace platform {

std::chrono::microseconds HandOverTime::For(int width, int height) const {
  std::chrono::microseconds shortest = std::chrono::microseconds::max();
  int comparable = 0;
  for (const Sample& sample : samples_) {
    if (sample.width != width || sample.height != height || width <= 0 || height <= 0) continue;
    shortest = std::min(shortest, sample.duration);
    ++comparable;
  }
  if (comparable < kFewestComparable) return std::chrono::microseconds{0};
  return std::max(shortest - shortest / 4 - kCushion, std::chrono::microseconds{0});
}

void HandOverTime::Took(int width, int height, std::chrono::microseconds duration) {
  if (width <= 0 || height <= 0 || duration.count() < 0) return;
  samples_[next_] = {width, height, duration};
  next_ = (next_ + 1) % kRemembered;
}

}  // namespace platform
