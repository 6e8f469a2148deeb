/*
 * Reads RIFF images through a host::ByteReader. FindRiffForm checks the outer form header and
 * returns its contents, and NextRiffChunk then walks those contents chunk by chunk for one id.
 * Chunk data is cut to what is actually present, so a short file gives a truncated chunk instead
 * of a failure.
 */
#include "media/riff.h"

#include <cstring>

namespace media {

namespace {
constexpr size_t kChunkHeaderSize = 8;

// The chunk of `declared` bytes at the front of `area`, as much of it as is there.
RiffChunk TakeChunk(host::ByteReader& area, uint32_t declared) {
  RiffChunk chunk;
  chunk.declared_size = declared;
  chunk.bytes = area.SubUpTo(declared);
  return chunk;
}
}  // namespace

bool FindRiffForm(const uint8_t* image, size_t size, const char form_type[4], RiffChunk& contents) {
  host::ByteReader file(image, size);
  const bool riff = file.Expect("RIFF", 4);
  const uint32_t declared = file.U32();
  const bool typed = file.Expect(form_type, 4);
  // The declared form size counts the four type bytes, so it is reduced by 4; a size below 4
  // cannot even hold the type.
  if (!file.ok() || !riff || !typed || declared < 4) return false;
  contents = TakeChunk(file, declared - 4);
  return true;
}

bool NextRiffChunk(host::ByteReader& area, const char id[4], RiffChunk& chunk) {
  while (area.remaining() >= kChunkHeaderSize) {
    const bool wanted = area.Expect(id, 4);
    const uint32_t declared = area.U32();
    // An odd size carries one pad byte: a 5-byte chunk takes 6 bytes.
    const size_t padded = size_t{declared} + (declared & 1u);
    if (wanted) {
      chunk = TakeChunk(area, declared);
      area.SubUpTo(padded - declared);
      return true;
    }
    // An unwanted chunk that claims more than remains ends the search.
    if (declared > area.remaining()) return false;
    area.Skip(padded);
  }
  return false;
}

}  // namespace media
