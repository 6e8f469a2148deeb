#pragma once
// RIFF file images: a "RIFF" form (id, 32-bit little-endian size, form type) holding chunks of a
// four-character id, a size and the data, each padded to an even length.
#include <cstddef>
#include <cstdint>

#include "host/byte_reader.h"

namespace media {

struct RiffChunk {
  host::ByteReader bytes;  // the bytes present, at most the declared size
  uint32_t declared_size = 0;
  bool truncated() const { return bytes.size() < declared_size; }
};

// The contents of the image's RIFF form (after the form type) when its type is `form_type`.
bool FindRiffForm(const uint8_t* image, size_t size, const char form_type[4], RiffChunk& contents);

// The next chunk called `id` in `area`, passing over the chunks before it; `area` is left just
// past the chunk (with its padding).
bool NextRiffChunk(host::ByteReader& area, const char id[4], RiffChunk& chunk);

}  // namespace media
