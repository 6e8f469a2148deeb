#pragma once
// MIDI playback: MIDI stream files (.MDS) through the engine's event timeline and standard MIDI
// files (.MID, loose or inside an archive) through the synthesizer's own player.
#include <string_view>

namespace media {

// Stops MIDI, reads the resource (default ".MDS"), loads its blocks and starts them. False only
// when the file cannot be read; a file that does not load leaves MIDI stopped.
bool PlayMidiStream(std::string_view name, bool loop);
// Stops MIDI, reads the resource (default ".MID") and plays it. False when it cannot be read.
bool PlayMidiFile(std::string_view name, bool loop);
// Stops both kinds; `release` also empties the stream's block buffers.
void StopMidi(bool release);
bool MidiPlaying();
// The synthesizer with the chosen soundfont, loaded on first use. False (with one warning on
// standard error, and MIDI then unavailable) when it cannot be loaded.
bool EnsureSynth();

}  // namespace media
