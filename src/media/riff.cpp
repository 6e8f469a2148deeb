#include "media/riff.h"

#include <algorithm>
#include <cstring>

#include "media/byte_order.h"

namespace media {

namespace {
constexpr size_t kChunkHeaderSize = 8;

RiffChunk Present(const uint8_t* data, uint32_t declared, size_t available) {
  RiffChunk chunk;
  chunk.data = data;
  chunk.declared_size = declared;
  chunk.size = std::min<size_t>(declared, available);
  return chunk;
}
}  // namespace

bool FindRiffForm(const uint8_t* image, size_t size, const char form_type[4], RiffChunk& contents) {
  if (size < kChunkHeaderSize + 4 || std::memcmp(image, "RIFF", 4) != 0 ||
      std::memcmp(image + 8, form_type, 4) != 0)
    return false;
  uint32_t declared = ReadLe32(image + 4);
  if (declared < 4) return false;
  contents = Present(image + 12, declared - 4, size - 12);
  return true;
}

bool FindRiffChunk(const RiffChunk& area, size_t from, const char id[4], RiffChunk& chunk,
                   size_t& after) {
  size_t at = from;
  while (at <= area.size && area.size - at >= kChunkHeaderSize) {
    const uint8_t* header = area.data + at;
    uint32_t declared = ReadLe32(header + 4);
    size_t available = area.size - at - kChunkHeaderSize;
    if (std::memcmp(header, id, 4) == 0) {
      chunk = Present(header + kChunkHeaderSize, declared, available);
      after = at + kChunkHeaderSize + std::min<size_t>(declared + (declared & 1u), available);
      return true;
    }
    if (declared > available) return false;
    at += kChunkHeaderSize + declared + (declared & 1u);
  }
  return false;
}

}  // namespace media
