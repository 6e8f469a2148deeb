#pragma once
// The state of audio playback: the mixer the host pulls, the wave channel's file image, the
// music dispatcher's words and the CD audio output's play parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/mixer.h"

namespace media {

// Music kinds: four-character codes whose bytes in memory spell the text.
constexpr uint32_t FourCc(const char (&text)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) |
         static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(text[3])) << 24;
}
constexpr uint32_t kMusicWave = FourCc("WAVE"), kMusicMidiFile = FourCc("MIDI"),
                   kMusicMidiStream = FourCc("MIDS"), kMusicCd = FourCc("CDDA");

struct AudioState {
  std::unique_ptr<Mixer> mixer;  // present between AudioStartup and AudioShutdown
  std::vector<uint8_t> WaveBuffer;  // the file image of the wave channel's sound
  uint32_t MusicKind = 0;     // the kind playing, 0 none
  uint32_t MusicRequest = 0;  // the kind last asked for
  std::string MusicName;
  uint32_t MediaDeviceKind = 0;  // kMusicCd while the CD audio output is in use
  bool MediaLoop = false;
  bool StreamLoop = false;
  std::string SoundFontPath;  // the soundfont MIDI will use; empty: no MIDI
  bool SynthTried = false;    // loading the soundfont was attempted
  // Keeps the mixer; forgets every piece and word.
  void Reset();
};

// The mixer, or null before start-up.
Mixer* AudioMixer();

}  // namespace media
