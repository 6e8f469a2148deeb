#pragma once
// The music dispatcher: background music of one of four kinds (wave file, standard MIDI file,
// MIDI stream file, CD audio track) requested by kind and name. Another kind stops the piece
// playing first; the piece already playing is not started again.
#include <cstdint>
#include <string_view>

#include "media/audio_state.h"

namespace media {

// Starts `name` of `kind` (for CD audio the track number as decimal text). An empty name is a
// pure stop request and answers true. A kind whose output is unavailable answers true and plays
// nothing; an unknown kind and a resource that cannot be read answer false.
bool PlayMusic(uint32_t kind, std::string_view name, bool loop);
// Whether the output of `kind` still plays.
bool MusicPlaying(uint32_t kind);

}  // namespace media
