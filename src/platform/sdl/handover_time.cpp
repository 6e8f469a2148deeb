#include "platform/sdl/handover_time.h"

#include <algorithm>

namespace platform {

std::chrono::microseconds HandOverTime::For(int64_t pixels) const {
  std::chrono::microseconds shortest = std::chrono::microseconds::max();
  int comparable = 0;
  for (const Sample& sample : samples_) {
    if (sample.pixels <= 0 || sample.pixels > pixels || sample.pixels * 2 <= pixels) continue;
    shortest = std::min(shortest, sample.duration);
    ++comparable;
  }
  if (comparable < kFewestComparable) return std::chrono::microseconds{0};
  return std::max(shortest - shortest / 8 - kCushion, std::chrono::microseconds{0});
}

void HandOverTime::Took(int64_t pixels, std::chrono::microseconds duration) {
  if (pixels <= 0 || duration.count() < 0) return;
  samples_[next_] = {pixels, duration};
  next_ = (next_ + 1) % kRemembered;
}

}  // namespace platform
