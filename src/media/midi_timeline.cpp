/*
 * Turns the loaded block buffers into a flat, frame-stamped event list. TickClock sums ticks
 * weighted by the current tempo and divides only when a time is asked for, so tempo changes add no
 * rounding drift. Blocks are read in order through one clock, and reading stops once six hours
 * have passed.
 */
#include "media/midi_timeline.h"

#include "host/byte_reader.h"
#include "media/midi_stream_file.h"
#include "media/pcm_resampler.h"

namespace media {

namespace {
constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter note
constexpr uint32_t kCallbackFlag = 0x40000000;
constexpr uint32_t kLongFlag = 0x80000000;
constexpr uint64_t kMaxMicroseconds = uint64_t{6} * 3600 * 1000000;
constexpr size_t kEventSize = 12;

// Converts ticks to microseconds: tempo-weighted ticks are summed exactly and divided once.
class TickClock {
 public:
  explicit TickClock(uint32_t time_division) {
    if (time_division & 0x8000) {  // frames per second and ticks per frame
      // Frame-based division: the high byte is the negated frame rate, so 0xE7 means 25 fps, a
      // fixed 40000 µs per frame. The low byte gives ticks per frame.
      int fps = -static_cast<int8_t>(time_division >> 8 & 0xFF);
      fixed_tempo_ = fps > 0 ? 1000000u / static_cast<uint32_t>(fps) : 0;
      division_ = time_division & 0xFF;
      tempo_ = fixed_tempo_;
    } else {
      division_ = time_division & 0x7FFF;
      tempo_ = kDefaultTempo;
    }
  }
  bool valid() const { return division_ > 0 && tempo_ > 0; }
  void Advance(uint32_t ticks) { weighted_ += uint64_t{ticks} * tempo_; }
  void SetTempo(uint32_t tempo) {
    // Tempo events are ignored under a frame-based division.
    if (!fixed_tempo_ && tempo > 0) tempo_ = tempo;
  }
  // Example: 96 ticks per quarter note at 500000 µs weigh 48,000,000, giving 500000 µs.
  uint64_t microseconds() const { return weighted_ / division_; }
  uint64_t frame() const { return microseconds() * kMixRate / 1000000; }

 private:
  uint32_t division_ = 0, tempo_ = 0, fixed_tempo_ = 0;
  uint64_t weighted_ = 0;
};

// Appends one block's events; false when an event overruns it.
bool ReadBlock(host::ByteReader events, TickClock& clock, MidiTimeline& timeline) {
  while (events.remaining() >= kEventSize) {
    const uint32_t delta = events.U32();
    events.Skip(4);  // the stream identifier
    const uint32_t word = events.U32();
    clock.Advance(delta);
    // Events past six hours are dropped without failing the block.
    if (clock.microseconds() > kMaxMicroseconds) return true;
    MidiTimedEvent event{clock.frame(), word & ~kCallbackFlag, 0, 0};
    if (word & kLongFlag) {
      // The padded size is consumed from the block, but only the real length is kept in long_data.
      const size_t length = word & 0xFFFFFF, padded = (length + 3) & ~size_t{3};
      const uint8_t* data = events.Bytes(padded);
      if (!data) return false;
      event.data_at = static_cast<uint32_t>(timeline.long_data.size());
      event.data_size = static_cast<uint32_t>(length);
      timeline.long_data.insert(timeline.long_data.end(), data, data + length);
    } else if ((word >> 24 & 0xBF) == kMidiTempo) {
      clock.SetTempo(word & 0xFFFFFF);
    }
    timeline.events.push_back(event);
  }
  return true;
}
}  // namespace

bool BuildMidiTimeline(const MidiStreamBuffers& buffers, MidiTimeline& timeline) {
  timeline = MidiTimeline{};
  TickClock clock(buffers.time_division);
  if (!clock.valid()) return false;
  for (uint32_t block = 0; block < buffers.block_count; ++block) {
    const MidiBlockHeader header = BlockHeader(buffers, block);
    // A recorded size above max_buffer would read past the slot, so the stream is rejected.
    if (header.bytes_recorded > buffers.max_buffer) return false;
    if (!ReadBlock(host::ByteReader(BlockEvents(buffers, block), header.bytes_recorded), clock, timeline))
      return false;
    if (clock.microseconds() > kMaxMicroseconds) break;
  }
  // The time after the last event read becomes the pass length used for looping.
  timeline.end_frame = clock.frame();
  return true;
}

}  // namespace media
