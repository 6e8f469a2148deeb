// The MIDI stream file loader on arbitrary images; every loaded block stays inside its slot.
#include <cstddef>
#include <cstdint>

#include "media/midi_stream_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (media::LoadMidiStream(data, size)) {
    const media::MidiStreamBuffers& set = media::midi_stream;
    for (uint32_t k = 0; k < set.block_count; ++k)
      if (media::BlockHeader(set, k).bytes_recorded > set.max_buffer) __builtin_trap();
  }
  media::ClearMidiStream();
  return 0;
}
