#pragma once
// Writing the engine's sound formats: PCM wave file images, and MIDI stream files (.MDS) from
// a list of timed MIDI events. The demo generator and the tests make their sounds with these.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace media {

// A RIFF WAVE image of 8-bit (unsigned) or 16-bit PCM, `samples` interleaved by channel.
std::vector<uint8_t> MakePcmWave(int rate, int channels, int bits, const std::vector<int16_t>& samples);

struct MidiEventAt {
  uint32_t tick = 0;     // absolute, in the file's ticks
  uint32_t message = 0;  // short message (status | data1 << 8 | data2 << 16), or a tempo event
                         // (0x01000000 | microseconds per quarter note)
};

// A MIDI stream image in the short event form: the events sorted by tick, `ticks_per_quarter`
// as the time division, split into blocks of at most `events_per_block` events. An event with
// a later tick than all others (such as a no-op, 0x02000000) sets where the piece ends.
std::vector<uint8_t> MakeMidiStream(uint32_t ticks_per_quarter, std::vector<MidiEventAt> events,
                                    size_t events_per_block = 64);

}  // namespace media
