/*
 * Starts and stops audio output: a mixer handed to the host port as its audio source, and the host
 * flags for wave, MIDI and CD audio. MIDI needs a readable GM soundfont, either the requested path
 * or the first readable file from a fixed list of system paths. AudioStartup shuts down any
 * earlier audio first, so it can be called again.
 */
#include "media/audio_startup.h"

#include <unistd.h>

#include <cstdio>

#include "host/port.h"
#include "host/state.h"
#include "media/audio_state.h"
#include "media/cd_playback.h"
#include "media/midi_playback.h"
#include "media/midi_stream_file.h"
#include "media/state.h"
#include "media/wave_playback.h"

namespace media {

namespace {
constexpr const char* kSystemSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }
}  // namespace

void AudioState::Reset() {
  // Reset keeps the mixer while it clears every other field, so only AudioShutdown destroys it.
  std::unique_ptr<Mixer> kept = std::move(mixer);
  *this = AudioState{};
  mixer = std::move(kept);
}

Mixer* AudioMixer() { return state.audio.mixer.get(); }

std::string ChooseSoundFont(const std::string& requested) {
  // A requested path that cannot be read gives an empty path; the system list is not tried.
  if (!requested.empty()) return Readable(requested) ? requested : std::string();
  for (const char* path : kSystemSoundFonts)
    if (Readable(path)) return path;
  return {};
}

void AudioStartup() {
  AudioShutdown();
  state.audio.mixer = std::make_unique<Mixer>();
  if (host::HasPort()) host::port().SetAudioSource(state.audio.mixer.get());
  const bool output = host::HasPort() && host::port().AudioOutputAvailable();
  host::state.WaveAvailable = output && ProbeWave();
  state.audio.SoundFontPath = ChooseSoundFont(host::state.SoundFont);
  if (state.audio.SoundFontPath.empty())
    std::fprintf(stderr, "tipengine: %s; MIDI music stays silent\n",
                 host::state.SoundFont.empty() ? "no GM soundfont is installed"
                                             : ("the soundfont " + host::state.SoundFont + " cannot be read").c_str());
  // MIDI needs both an audio output and a soundfont.
  host::state.MidiAvailable = output && !state.audio.SoundFontPath.empty();
  host::state.CdAudioAvailable = output && AnyTrackFile();
}

void AudioShutdown() {
  if (!state.audio.mixer) {
    state.audio.Reset();
    return;
  }
  // Outputs still playing at the end say nothing: the mixer goes with them.
  ClearMidiStream();
  // The port's source is unset before the mixer is destroyed, so the port keeps no pointer to it.
  if (host::HasPort()) host::port().SetAudioSource(nullptr);
  state.audio.mixer.reset();
  state.audio.Reset();
}

}  // namespace media
