#include "media/midi_stream_file.h"

#include <cstring>
#include <new>

#include "media/byte_order.h"
#include "media/riff.h"

namespace media {

MidiStreamBuffers midi_stream;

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
bool ReadStructure(const uint8_t* image, size_t size, StreamFormat& format, RiffChunk& blocks,
                   uint32_t& block_count) {
  RiffChunk form, fmt, data;
  size_t after_fmt = 0, after_data = 0;
  if (!FindRiffForm(image, size, "MIDS", form) || !FindRiffChunk(form, 0, "fmt ", fmt, after_fmt) ||
      fmt.size < 12 || !FindRiffChunk(form, after_fmt, "data", data, after_data) || data.size < 4)
    return false;
  format = {ReadLe32(fmt.data), ReadLe32(fmt.data + 4), ReadLe32(fmt.data + 8)};
  block_count = ReadLe32(data.data);
  blocks.data = data.data + 4;
  blocks.size = data.size - 4;
  // Every block takes at least its 8-byte header.
  return format.max_buffer <= kMaxMidiBuffer && block_count <= blocks.size / kBlockHeaderSize &&
         uint64_t{block_count} * (format.max_buffer + kSlotHeaderSize) <= kMaxBufferSet;
}

// Copies or expands one block's events into its slot. A short-form block must expand to at
// least one event; a full-form block must fit the maximum buffer.
bool FillSlot(uint8_t* events, const StreamFormat& format, const uint8_t* source, size_t length,
              size_t& recorded) {
  if (format.flags & kShortFormFlag) {
    recorded = ExpandShortEvents(events, format.max_buffer, source, length);
    return recorded > 0;
  }
  if (length > format.max_buffer) return false;
  if (length > 0) std::memcpy(events, source, length);
  recorded = length;
  return true;
}

bool LoadBlocks(const StreamFormat& format, const RiffChunk& blocks) {
  size_t at = 0;
  for (uint32_t k = 0; k < midi_stream.block_count; ++k) {
    if (blocks.size - at < kBlockHeaderSize) return false;
    uint32_t length = ReadLe32(blocks.data + at + 4);
    at += kBlockHeaderSize;
    if (length > blocks.size - at) return false;
    const size_t slot = static_cast<size_t>(k) * midi_stream.slot_stride;
    size_t recorded = 0;
    if (!FillSlot(midi_stream.memory.data() + slot + kSlotHeaderSize, format, blocks.data + at,
                  length, recorded))
      return false;
    MidiBlockHeader header;
    header.data_offset = slot + kSlotHeaderSize;
    header.buffer_length = format.max_buffer;
    header.bytes_recorded = static_cast<uint32_t>(recorded);
    std::memcpy(midi_stream.memory.data() + slot, &header, sizeof header);
    at += length;
  }
  return true;
}

}  // namespace

size_t ExpandShortEvents(uint8_t* target, size_t capacity, const uint8_t* source, size_t length) {
  if (length % 4 != 0) return 0;
  size_t read = 0, written = 0;
  while (read < length) {
    if (capacity - written < 12) return 0;
    std::memcpy(target + written, source + read, 4);
    std::memset(target + written + 4, 0, 4);
    read += 4;
    if (length - read < 4) return 0;
    uint32_t event = ReadLe32(source + read);
    std::memcpy(target + written + 8, source + read, 4);
    read += 4;
    written += 12;
    if (event & kLongEvent) {
      size_t padded = ((event & 0xFFFFFFu) + 3u) & ~size_t{3};
      if (padded > length - read || padded > capacity - written) return 0;
      std::memcpy(target + written, source + read, padded);
      read += padded;
      written += padded;
    }
  }
  return written;
}

bool LoadMidiStream(const uint8_t* image, size_t size) {
  ClearMidiStream();
  StreamFormat format;
  RiffChunk blocks;
  uint32_t block_count = 0;
  if (!ReadStructure(image, size, format, blocks, block_count)) return false;
  midi_stream.block_count = block_count;
  midi_stream.slot_stride = format.max_buffer + static_cast<uint32_t>(kSlotHeaderSize);
  midi_stream.time_division = format.time_division;
  midi_stream.max_buffer = format.max_buffer;
  try {
    midi_stream.memory.assign(static_cast<size_t>(block_count) * midi_stream.slot_stride, 0);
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

void ClearMidiStream() { midi_stream = MidiStreamBuffers{}; }

}  // namespace media
