/*
 * Starts and stops MIDI through the audio mixer, creating the synthesizer when it is first needed.
 * Each play function stops and releases the old stream, reads the resource, and traces a start
 * only when the mixer took the piece. A missing mixer or synthesizer leaves MIDI silent while the
 * call still reports success.
 */
#include "media/midi_playback.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "host/state.h"
#include "media/audio_state.h"
#include "media/media_trace.h"
#include "media/midi_stream_file.h"
#include "media/midi_timeline.h"
#include "media/resource_names.h"
#include "media/resources.h"
#include "media/state.h"

namespace media {

bool EnsureSynth() {
  Mixer* mixer = AudioMixer();
  if (!mixer) return false;
  if (mixer->SynthReady()) return true;
  // Only one load attempt is made. After a failure, later calls return false without retrying or
  // warning again.
  if (state.audio.SynthTried) return false;
  state.audio.SynthTried = true;
  auto synth = std::make_unique<MidiOutput>();
  if (state.audio.SoundFontPath.empty() || !synth->Load(state.audio.SoundFontPath)) {
    std::fprintf(stderr, "tipengine: the soundfont %s cannot be loaded; MIDI music stays silent\n",
                 state.audio.SoundFontPath.c_str());
    host::state.MidiAvailable = false;
    return false;
  }
  mixer->InstallSynth(std::move(synth));
  return true;
}

void StopMidi(bool release) {
  if (Mixer* mixer = AudioMixer()) mixer->StopMidi();
  if (release) ClearMidiStream();
}

bool MidiPlaying() {
  Mixer* mixer = AudioMixer();
  return mixer && mixer->MidiPlaying();
}

bool PlayMidiStream(std::string_view name, bool loop) {
  StopMidi(true);
  std::vector<uint8_t> image;
  if (!ReadResource(name, ".MDS", image, 0, true)) return false;
  auto timeline = std::make_shared<MidiTimeline>();
  state.audio.StreamLoop = loop;
  if (!LoadMidiStream(image.data(), image.size()) || !BuildMidiTimeline(state.midi_stream, *timeline)) {
    ClearMidiStream();
    // A file that was read but does not load returns true, with MIDI stopped and the buffers
    // emptied.
    return true;
  }
  if (EnsureSynth()) {
    AudioMixer()->PlayMidiTimeline(std::move(timeline), loop);
    TraceMediaStart("bgm", WithDefaultExtension(name, ".MDS"), loop);
  }
  return true;
}

bool PlayMidiFile(std::string_view name, bool loop) {
  StopMidi(true);
  std::vector<uint8_t> image;
  if (!ReadResource(name, ".MID", image, 0, true)) return false;
  if (EnsureSynth() && AudioMixer()->PlayMidiFile(std::move(image), loop))
    TraceMediaStart("bgm", WithDefaultExtension(name, ".MID"), loop);
  return true;
}

}  // namespace media
