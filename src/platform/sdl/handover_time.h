#pragma once
// How long handing a prepared frame to the display takes on this machine, learnt from recent
// hand-overs, so that a frame held for its moment can begin its hand-over early enough to
// reach the screen at that moment. The estimate errs short, never long: a frame that arrives
// a little late is tolerable, one that arrives before its moment is not. Hand-over times do
// not follow the area closely (the first frames of an effect go slower than the ones after,
// a strip may take longer than a larger one), so only hand-overs of exactly the same size
// count, and only once there are many of them.
#include <array>
#include <chrono>
#include <cstddef>

namespace platform {

class HandOverTime {
 public:
  // The shortest recent hand-over of a width x height area, less a cushion of a quarter of it
  // and kCushion, since now and then a hand-over goes faster than any recent one. Zero until
  // kFewestComparable such hand-overs are known.
  std::chrono::microseconds For(int width, int height) const;
  // A hand-over of a width x height area took `duration`.
  void Took(int width, int height, std::chrono::microseconds duration);

 private:
  static constexpr size_t kRemembered = 64;
  static constexpr int kFewestComparable = 8;
  static constexpr std::chrono::microseconds kCushion{20};
  struct Sample {
    int width = 0, height = 0;
    std::chrono::microseconds duration{0};
  };
  std::array<Sample, kRemembered> samples_{};
  size_t next_ = 0;
};

}  // namespace platform
