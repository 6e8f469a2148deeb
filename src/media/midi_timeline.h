#pragma once
// The events of a loaded MIDI stream with their times in mixer frames, so that playback sends
// each one at its exact sample. Times follow the stream's time division and its tempo events
// (500,000 microseconds per quarter note until the first one).
#include <cstdint>
#include <vector>

namespace media {

struct MidiStreamBuffers;

struct MidiTimedEvent {
  uint64_t frame = 0;
  uint32_t event = 0;     // the event word: type in the top byte, message or tempo below
  uint32_t data_at = 0;   // long events: where their bytes begin in MidiTimeline::long_data
  uint32_t data_size = 0;
};

struct MidiTimeline {
  std::vector<MidiTimedEvent> events;
  std::vector<uint8_t> long_data;
  uint64_t end_frame = 0;  // when the last block has been played
};

// Event types of the event word's top byte (without the callback flag).
constexpr uint32_t kMidiShortMessage = 0x00, kMidiTempo = 0x01, kMidiLongMessage = 0x80;

// Reads every block of `buffers` in order. False when the time division is 0 or an event
// overruns its block; a stream longer than six hours ends there.
bool BuildMidiTimeline(const MidiStreamBuffers& buffers, MidiTimeline& timeline);

}  // namespace media
