/*
 * Keeps the shortest hand-over per size in a fixed array of slots, plus one least wake-up
 * lateness; Took and WokeLate feed them and For reads them back.
 */
#include "platform/sdl/handover_time.h"

#include <algorithm>

namespace platform {

std::chrono::microseconds HandOverTime::For(int width, int height) const {
  for (const Size& size : sizes_) {
    if (size.width != width || size.height != height || size.seen < kFewestSeen) continue;
    const std::chrono::microseconds ahead = size.shortest + least_wake_up_lateness_.value_or(std::chrono::microseconds{0});
    // With a shortest of 800 µs and a lateness of 80 µs, ahead is 880 and the result is 880 − 110
    // − 50 = 720 µs, never below zero.
    return std::max(ahead - ahead / 8 - kCushion, std::chrono::microseconds{0});
  }
  return std::chrono::microseconds{0};
}

void HandOverTime::Took(int width, int height, std::chrono::microseconds duration) {
  if (width <= 0 || height <= 0 || duration.count() < 0) return;
  auto same = std::find_if(sizes_.begin(), sizes_.end(),
                           [&](const Size& size) { return size.width == width && size.height == height; });
  if (same == sizes_.end()) {
    // An unseen size takes the least recently used slot; unused slots have last_seen 0, so they go
    // first.
    same = std::min_element(sizes_.begin(), sizes_.end(),
                            [](const Size& a, const Size& b) { return a.last_seen < b.last_seen; });
    *same = Size{width, height};
  }
  // Capped at kFewestSeen, since only reaching it matters.
  same->seen = std::min(same->seen + 1, kFewestSeen);
  same->shortest = std::min(same->shortest, duration);
  same->last_seen = ++handovers_;
}

void HandOverTime::WokeLate(std::chrono::microseconds late) {
  if (late.count() < 0) return;
  least_wake_up_lateness_ = std::min(least_wake_up_lateness_.value_or(late), late);
}

}  // namespace platform
