/*
 * Loads an MDS image into the shared block buffer set in state.midi_stream. ReadStructure finds
 * the RIFF chunks and bounds the block count and total size before anything is allocated. The
 * buffer memory is then sized to block_count slots of slot_stride bytes. LoadBlocks fills each
 * slot with a 64-byte header followed by the block's events, expanding short-form events when the
 * format flag is set. Any failure empties the set, so it is either fully loaded or empty.
 */
#include "media/midi_stream_file.h"

#include <cstring>
#include <new>

#include "host/byte_reader.h"
#include "media/riff.h"
#include "media/state.h"

namespace media {

namespace {

constexpr size_t kSlotHeaderSize = sizeof(MidiBlockHeader);
constexpr uint32_t kLongEvent = 0x80000000u;
constexpr uint32_t kShortFormFlag = 1;
constexpr size_t kBlockHeaderSize = 8;
// The whole buffer set may not exceed this; larger sets come from damaged counts.
constexpr uint64_t kMaxBufferSet = uint64_t{64} << 20;

struct StreamFormat {
  uint32_t time_division = 0, max_buffer = 0, flags = 0;
};

// The "fmt " fields and the "data" chunk after the block count.
bool ReadStructure(const uint8_t* image, size_t size, StreamFormat& format, host::ByteReader& blocks,
                   uint32_t& block_count) {
  RiffChunk form, fmt, data;
  if (!FindRiffForm(image, size, "MIDS", form) || !NextRiffChunk(form.bytes, "fmt ", fmt) ||
      !NextRiffChunk(form.bytes, "data", data))
    return false;
  format.time_division = fmt.bytes.U32();
  format.max_buffer = fmt.bytes.U32();
  format.flags = fmt.bytes.U32();
  block_count = data.bytes.U32();
  if (!fmt.bytes.ok() || !data.bytes.ok()) return false;
  // Bounds: 40 remaining bytes allow at most 5 blocks. With the 64 MiB cap, a 65536-byte maximum
  // buffer allows at most 1023 blocks (1023 × 65600 ≤ 67108864).
  blocks = data.bytes.SubUpTo(data.bytes.remaining());
  // Every block takes at least its 8-byte header.
  return format.max_buffer <= kMaxMidiBuffer && block_count <= blocks.size() / kBlockHeaderSize &&
         uint64_t{block_count} * (format.max_buffer + kSlotHeaderSize) <= kMaxBufferSet;
}

// Copies or expands one block's events into its slot. A short-form block must expand to at
// least one event; a full-form block must fit the maximum buffer.
bool FillSlot(uint8_t* events, const StreamFormat& format, const uint8_t* source, size_t length,
              size_t& recorded) {
  if (format.flags & kShortFormFlag) {
    // Expansion is bounded by max_buffer and gives 0 on overflow or malformed input, so an empty
    // short-form block is also rejected.
    recorded = ExpandShortEvents(events, format.max_buffer, source, length);
    return recorded > 0;
  }
  if (length > format.max_buffer) return false;
  if (length > 0) std::memcpy(events, source, length);
  recorded = length;
  return true;
}

bool LoadBlocks(const StreamFormat& format, host::ByteReader& blocks) {
  for (uint32_t k = 0; k < state.midi_stream.block_count; ++k) {
    // Only the length is used; timing comes from the event deltas.
    blocks.Skip(4);  // the start tick
    const uint32_t length = blocks.U32();
    const uint8_t* source = blocks.Bytes(length);
    if (!blocks.ok()) return false;
    // Example: max_buffer 1024 gives a 1088-byte stride, so block 2's slot starts at byte 2176 and
    // its events at 2240.
    const size_t slot = static_cast<size_t>(k) * state.midi_stream.slot_stride;
    size_t recorded = 0;
    if (!FillSlot(state.midi_stream.memory.data() + slot + kSlotHeaderSize, format, source, length, recorded))
      return false;
    MidiBlockHeader header;
    // An offset from the start of memory, not an address.
    header.data_offset = slot + kSlotHeaderSize;
    header.buffer_length = format.max_buffer;
    header.bytes_recorded = static_cast<uint32_t>(recorded);
    // Copied byte by byte because a slot's offset need not suit the header's alignment.
    std::memcpy(state.midi_stream.memory.data() + slot, &header, sizeof header);
  }
  return true;
}

}  // namespace

size_t ExpandShortEvents(uint8_t* target, size_t capacity, const uint8_t* source, size_t length) {
  if (length % 4 != 0) return 0;
  host::ByteReader events(source, length);
  size_t written = 0;
  while (!events.at_end()) {
    // Each event grows from 8 to 12 bytes, so 12 free bytes are required before every event.
    if (capacity - written < 12) return 0;
    const uint8_t* delta = events.Bytes(4);
    const uint8_t* word = events.Bytes(4);
    if (!events.ok()) return 0;
    std::memcpy(target + written, delta, 4);
    std::memset(target + written + 4, 0, 4);
    std::memcpy(target + written + 8, word, 4);
    written += 12;
    const uint32_t event = host::ByteReader(word, 4).U32();
    if (event & kLongEvent) {
      // The low 24 bits give the parameter length, rounded up to a multiple of four: 5 becomes 8.
      const size_t padded = ((event & 0xFFFFFFu) + 3u) & ~size_t{3};
      const uint8_t* parameters = events.Bytes(padded);
      // Parameters missing from the source, or too large for the remaining capacity, fail the
      // whole block.
      if (!parameters || padded > capacity - written) return 0;
      std::memcpy(target + written, parameters, padded);
      written += padded;
    }
  }
  return written;
}

bool LoadMidiStream(const uint8_t* image, size_t size) {
  ClearMidiStream();
  StreamFormat format;
  host::ByteReader blocks;
  uint32_t block_count = 0;
  if (!ReadStructure(image, size, format, blocks, block_count)) return false;
  state.midi_stream.block_count = block_count;
  state.midi_stream.slot_stride = format.max_buffer + static_cast<uint32_t>(kSlotHeaderSize);
  state.midi_stream.time_division = format.time_division;
  state.midi_stream.max_buffer = format.max_buffer;
  try {
    // An allocation failure is caught and leaves the set empty instead of throwing out of the
    // load.
    state.midi_stream.memory.assign(static_cast<size_t>(block_count) * state.midi_stream.slot_stride, 0);
  } catch (const std::bad_alloc&) {
    ClearMidiStream();
    return false;
  }
  if (!LoadBlocks(format, blocks)) {
    ClearMidiStream();
    return false;
  }
  return true;
}

MidiBlockHeader BlockHeader(const MidiStreamBuffers& buffers, uint32_t block) {
  MidiBlockHeader header;
  std::memcpy(&header, buffers.memory.data() + static_cast<size_t>(block) * buffers.slot_stride,
              sizeof header);
  return header;
}

const uint8_t* BlockEvents(const MidiStreamBuffers& buffers, uint32_t block) {
  return buffers.memory.data() + static_cast<size_t>(block) * buffers.slot_stride + kSlotHeaderSize;
}

void ClearMidiStream() { state.midi_stream = MidiStreamBuffers{}; }

}  // namespace media
