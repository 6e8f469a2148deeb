#pragma once
// RIFF file images: a "RIFF" form (id, 32-bit little-endian size, form type) holding chunks of a
// four-character id, a size and the data, each padded to an even length.
#include <cstddef>
#include <cstdint>

namespace media {

struct RiffChunk {
  const uint8_t* data = nullptr;
  size_t size = 0;           // bytes present, at most the declared size
  uint32_t declared_size = 0;
  bool truncated() const { return size < declared_size; }
};

// The contents of the image's RIFF form (after the form type) when its type is `form_type`.
bool FindRiffForm(const uint8_t* image, size_t size, const char form_type[4], RiffChunk& contents);

// The first chunk called `id` in `area` at or after offset `from`; `after` receives the offset
// just past it (with its padding).
bool FindRiffChunk(const RiffChunk& area, size_t from, const char id[4], RiffChunk& chunk,
                   size_t& after);

}  // namespace media
