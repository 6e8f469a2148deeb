#pragma once
// The platform layer's state in one block: the picture composed last from the window picture and
// the video panel, kept while neither changes. Each port resets it when it is made.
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

struct State {
  ComposedPicture composed;

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace platform
