#pragma once
// How long handing a prepared frame to the display takes on this machine, learnt from earlier
// hand-overs, so that a frame held for its moment can begin its hand-over early enough to
// reach the screen at that moment. The sleep before a held hand-over wakes a little after the
// moment it was set for, so how late it wakes at the least counts too. The estimate errs
// short, never long: a frame that arrives a little late is tolerable, one that arrives before
// its moment is not. Hand-over times vary widely: they do not follow the area closely (the
// first frames of an effect go slower than the ones after, a strip may take longer than a
// larger area), and the same hand-over takes a third of the time while the display server has
// a processor to itself that it must otherwise wait for. So only hand-overs of exactly the
// same size count, only once there are many of them, and the shortest ever seen rules: a busy
// spell never raises the estimate. The cushion has a fixed part because the round trip to the
// display server alone swings by tens of microseconds (a small strip may take half its
// shortest time so far once the server finds a processor idle), and a part in proportion
// because copying a large frame varies too.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

class HandOverTime {
 public:
  // The shortest hand-over of a width x height area seen plus the least wake-up lateness seen,
  // less a cushion of an eighth of that and kCushion. Zero until kFewestSeen such hand-overs
  // are known.
  std::chrono::microseconds For(int width, int height) const;
  // A hand-over of a width x height area took `duration`.
  void Took(int width, int height, std::chrono::microseconds duration);
  // A sleep before a hand-over woke `late` after the moment it was set for.
  void WokeLate(std::chrono::microseconds late);

 private:
  // The sizes used most recently are kept.
  static constexpr size_t kSizes = 16;
  static constexpr int kFewestSeen = 8;
  static constexpr std::chrono::microseconds kCushion{50};
  struct Size {
    int width = 0, height = 0;
    int seen = 0;
    std::chrono::microseconds shortest = std::chrono::microseconds::max();
    uint64_t last_seen = 0;  // in hand-overs
  };
  std::array<Size, kSizes> sizes_{};
  uint64_t handovers_ = 0;
  std::optional<std::chrono::microseconds> least_wake_up_lateness_;
};

}  // namespace platform
