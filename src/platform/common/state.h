#pragma once
// The platform layer's state in one block: the picture composed last from the window picture and
// the video panel, kept while neither changes, and the keys the real host holds down. Each port
// resets it when it is made.
#include <array>
#include <cstdint>
#include <memory>

#include "gfx/bitmap.h"

namespace platform {

struct ComposedPicture {
  std::unique_ptr<gfx::Bitmap> picture;
  const gfx::Bitmap* window = nullptr;  // what it was composed from
  uint64_t window_changes = 0;
  uint64_t panel_changes = 0;
  int left = 0, top = 0, width = 0, height = 0;
};

// Room for every scancode the real host's events carry.
constexpr int kScancodeCount = 512;

struct State {
  ComposedPicture composed;
  // Keys down as the real host's routed events tell it, by scancode; a shared modifier code is
  // released only when neither side is held.
  std::array<bool, kScancodeCount> held_keys{};

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace platform
