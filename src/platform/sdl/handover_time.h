#pragma once
// How long handing a prepared frame to the display takes on this machine, learnt from recent
// hand-overs, so that a frame held for its moment can begin its hand-over early enough to
// reach the screen at that moment. The estimate errs short, never long: a frame that arrives
// a little late is tolerable, one that arrives before its moment is not.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform {

class HandOverTime {
 public:
  // The shortest recent hand-over of a comparable area (more than half of `pixels` and not
  // more than `pixels`: a larger area never goes faster, a much smaller one says little),
  // less a cushion of an eighth of it and kCushion, since now and then a hand-over goes a
  // little faster than any recent one. Zero until a few such hand-overs are known.
  std::chrono::microseconds For(int64_t pixels) const;
  // A hand-over of `pixels` took `duration`.
  void Took(int64_t pixels, std::chrono::microseconds duration);

 private:
  static constexpr size_t kRemembered = 64;
  static constexpr std::chrono::microseconds kCushion{10};
  static constexpr int kFewestComparable = 4;
  struct Sample {
    int64_t pixels = 0;
    std::chrono::microseconds duration{0};
  };
  std::array<Sample, kRemembered> samples_{};
  size_t next_ = 0;
};

}  // namespace platform
