#pragma once
// A walk over a standard MIDI file's chunks and events before the synthesizer's player sees it:
// the player trusts the file's delta times and lengths, and a malformed or absurdly long file can
// keep it busy inside one render call.
#include <cstddef>
#include <cstdint>

namespace media {

// Whether the file is a well-formed standard MIDI file whose every track ends within 2^24 ticks
// of its start, with every event inside its chunk and every variable-length number at most four
// bytes long.
bool MidiFileWellFormed(const uint8_t* data, size_t size);

}  // namespace media
