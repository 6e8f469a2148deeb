#pragma once
// Start-up and shutdown of audio playback: the mixer handed to the host's audio device, the
// availability of wave, MIDI and CD audio output.
#include <string>

namespace media {

// Makes the mixer, gives it to the host and sets WaveAvailable, MidiAvailable and
// CdAudioAvailable. Without any soundfont MIDI is unavailable and one warning goes to standard
// error.
void AudioStartup();
// Stops every output, takes the mixer back from the host and frees it.
void AudioShutdown();

// The soundfont MIDI uses: `requested` when given, else the first installed GM soundfont;
// empty when there is none.
std::string ChooseSoundFont(const std::string& requested);

}  // namespace media
