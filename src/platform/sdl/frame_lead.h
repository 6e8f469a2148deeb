#pragma once
// How long before its moment an effect frame must be drawn on this machine: the longest time
// recent frames took from the end of their frame wait to a frame ready to show (the effect's
// drawing, composing, converting and uploading), plus a margin for the wait's own wake-up.
#include <algorithm>
#include <chrono>
#include <cstdint>

namespace platform {

class FrameLead {
 public:
  // In whole milliseconds, as the frame waits count.
  uint32_t Ms() const {
    const auto lead = std::chrono::ceil<std::chrono::milliseconds>(peak_ + kWakeMargin).count();
    return static_cast<uint32_t>(std::clamp<int64_t>(lead, 1, kLongestMs));
  }
  // One frame took `work` to get ready. A slow frame raises the lead at once; it falls back
  // slowly, a thirty-second of the way a frame.
  void Took(std::chrono::microseconds work) { peak_ = std::max(work, peak_ - peak_ / 32); }

 private:
  static constexpr std::chrono::microseconds kWakeMargin{2000};
  static constexpr int64_t kLongestMs = 20;
  std::chrono::microseconds peak_{3000};
};

}  // namespace platform
