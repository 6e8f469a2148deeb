#pragma once
// MIDI stream files (.MDS): a RIFF form "MIDS" with a "fmt " chunk (time division, maximum
// buffer size, flags) and a "data" chunk (block count, then blocks of start tick, byte count and
// events). Loading fills the block buffer set that the MIDI stream player queues.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace media {

// The header at the start of each slot of the block buffer set (64 bytes).
struct MidiBlockHeader {
  uint64_t data_offset = 0;     // where the block's events begin in the buffer set
  uint32_t buffer_length = 0;   // the maximum buffer size
  uint32_t bytes_recorded = 0;  // the block's event bytes after expansion
  uint64_t user = 0;
  uint32_t flags = 0;
  uint32_t reserved[9] = {};
};
static_assert(sizeof(MidiBlockHeader) == 64);

// The block buffer set: one slot of header + maximum buffer per block, back to back. Events are
// in the full form: delta time, stream identifier 0, event word, and for long events (top bit of
// the event word set) the parameter bytes padded to a multiple of 4.
struct MidiStreamBuffers {
  std::vector<uint8_t> memory;
  uint32_t block_count = 0;
  uint32_t slot_stride = 0;  // maximum buffer + 64
  uint32_t time_division = 0;
  uint32_t max_buffer = 0;
};

// A larger maximum buffer than the stream output takes is damaged data.
constexpr uint32_t kMaxMidiBuffer = 65536;

// Expands 8-byte short-form events (delta time, event word) into 12-byte events with stream
// identifier 0, copying long events' padded parameters. The bytes written, 0 on any error.
size_t ExpandShortEvents(uint8_t* target, size_t capacity, const uint8_t* source, size_t length);

// Fills midi_stream from an MDS file image. Any structural error, a full-form block larger than
// the maximum buffer or a short-form block that does not expand gives false with the buffer set
// emptied. The caller stops any playback of the old buffers first.
bool LoadMidiStream(const uint8_t* image, size_t size);

MidiBlockHeader BlockHeader(const MidiStreamBuffers& buffers, uint32_t block);
const uint8_t* BlockEvents(const MidiStreamBuffers& buffers, uint32_t block);

void ClearMidiStream();

}  // namespace media
