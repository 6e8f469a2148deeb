#pragma once
// How long handing a prepared frame to the display takes on this machine, learnt from earlier
// hand-overs, so that a frame held for its moment can begin its hand-over early enough to
// reach the screen at that moment. The estimate errs short, never long: a frame that arrives
// a little late is tolerable, one that arrives before its moment is not. Hand-over times
// vary widely: they do not follow the area closely (the first frames of an effect go slower
// than the ones after, a strip may take longer than a larger area), and the same hand-over
// takes a third of the time while the display server has a processor to itself that it must
// otherwise wait for. So only hand-overs of exactly the same size count, only once there are
// many of them, and the shortest ever seen rules: a busy spell never raises the estimate.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform {

class HandOverTime {
 public:
  // The shortest hand-over of a width x height area seen, less a cushion of a quarter of it
  // and kCushion. Zero until kFewestSeen such hand-overs are known.
  std::chrono::microseconds For(int width, int height) const;
  // A hand-over of a width x height area took `duration`.
  void Took(int width, int height, std::chrono::microseconds duration);

 private:
  // The sizes used most recently are kept.
  static constexpr size_t kSizes = 16;
  static constexpr int kFewestSeen = 8;
  static constexpr std::chrono::microseconds kCushion{20};
  struct Size {
    int width = 0, height = 0;
    int seen = 0;
    std::chrono::microseconds shortest = std::chrono::microseconds::max();
    uint64_t last_seen = 0;  // in hand-overs
  };
  std::array<Size, kSizes> sizes_{};
  uint64_t handovers_ = 0;
};

}  // namespace platform
