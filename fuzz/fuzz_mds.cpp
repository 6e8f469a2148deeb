// The MIDI stream file loader on arbitrary images; every loaded block stays inside its slot,
// and the timeline of its events keeps their order and their long data inside its store.
#include <cstddef>
#include <cstdint>

#include "media/midi_stream_file.h"
#include "media/midi_timeline.h"
#include "media/state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (media::LoadMidiStream(data, size)) {
    const media::MidiStreamBuffers& set = media::state.midi_stream;
    for (uint32_t k = 0; k < set.block_count; ++k)
      if (media::BlockHeader(set, k).bytes_recorded > set.max_buffer) __builtin_trap();
    media::MidiTimeline timeline;
    if (media::BuildMidiTimeline(set, timeline)) {
      uint64_t previous = 0;
      for (const media::MidiTimedEvent& event : timeline.events) {
        if (event.frame < previous || event.frame > timeline.end_frame) __builtin_trap();
        if (uint64_t{event.data_at} + event.data_size > timeline.long_data.size()) __builtin_trap();
        previous = event.frame;
      }
    }
  }
  media::ClearMidiStream();
  return 0;
}
