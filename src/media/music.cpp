/*
 * Routes music requests by kind to the CD, wave BGM or MIDI playback functions, keeping the
 * current kind, request and name in state.audio. A request of another kind, or one with an empty
 * name, stops the current kind first. The same name of the same kind, compared after case folding,
 * is started again only once it has stopped playing. PlayMusic wraps the dispatch and traces a
 * stop when a playing piece ended without anything new starting.
 */
#include "media/music.h"

#include <string>

#include "host/state.h"
#include "media/cd_playback.h"
#include "media/media_trace.h"
#include "media/midi_playback.h"
#include "media/resource_names.h"
#include "media/state.h"
#include "media/wave_playback.h"

namespace media {

namespace {
// Kind 0 and unknown kinds stop nothing.
void StopKind(uint32_t kind) {
  if (kind == kMusicCd)
    StopMedia();
  else if (kind == kMusicWave)
    StopWave(true, ClipChannel::kBgm);
  else if (kind == kMusicMidiFile || kind == kMusicMidiStream)
    StopMidi(true);
}

// Decimal text to a track number as the CD request reads it: leading digits, else 0.
int32_t TrackNumber(std::string_view text) {
  int32_t value = 0;
  for (char c : text) {
    // Stops once the value passes 1000, so it cannot overflow: "123456" gives 1234, "12abc" gives
    // 12, and "abc" gives 0.
    if (c < '0' || c > '9' || value > 1000) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool StartKind(uint32_t kind, std::string_view name, bool loop) {
  // An unavailable output answers true and starts nothing.
  if (kind == kMusicCd) return !host::state.CdAudioAvailable || PlayCdTrack(TrackNumber(name), loop);
  if (kind == kMusicWave) return !host::state.WaveAvailable || PlayWave(name, loop, ClipChannel::kBgm);
  if (kind == kMusicMidiFile) return !host::state.MidiAvailable || PlayMidiFile(name, loop);
  if (kind == kMusicMidiStream) return !host::state.MidiAvailable || PlayMidiStream(name, loop);
  return false;
}

bool Dispatch(uint32_t kind, std::string_view name, bool loop) {
  // A new kind or an empty name stops the current kind and clears the recorded kind and request.
  if (name.empty() || kind != state.audio.MusicKind) {
    StopKind(state.audio.MusicKind);
    state.audio.MusicKind = state.audio.MusicRequest = 0;
    if (name.empty()) return true;
  }
  state.audio.MusicRequest = kind;
  if (kind != state.audio.MusicKind || FoldNameCase(name) != FoldNameCase(state.audio.MusicName)) {
    state.audio.MusicKind = kind;
    state.audio.MusicName = std::string(name);
  } else {
    // Same kind and same folded name: a piece still playing is left alone.
    if (MusicPlaying(kind)) return true;
    if (kind != kMusicCd && kind != kMusicWave && kind != kMusicMidiFile && kind != kMusicMidiStream)
      return false;
  }
  return StartKind(kind, name, loop);
}
}  // namespace

bool PlayMusic(uint32_t kind, std::string_view name, bool loop) {
  // Taken before Dispatch, which may stop the current piece.
  const bool was_playing = state.audio.MusicKind != 0 && MusicPlaying(state.audio.MusicKind);
  // Compared after Dispatch: an unchanged count means nothing new was started.
  const unsigned starts = MediaStartLines();
  const bool same_piece_playing = !name.empty() && kind == state.audio.MusicKind &&
                                  FoldNameCase(name) == FoldNameCase(state.audio.MusicName) && was_playing;
  const bool result = Dispatch(kind, name, loop);
  // A request that stopped the playing piece without starting another says so.
  if (was_playing && !same_piece_playing && MediaStartLines() == starts) TraceMediaStop("bgm");
  return result;
}

bool MusicPlaying(uint32_t kind) {
  if (kind == kMusicCd) return CdPlaying();
  if (kind == kMusicWave) return WaveBusy(ClipChannel::kBgm);
  // MIDI files and MIDI streams share one MIDI output.
  if (kind == kMusicMidiFile || kind == kMusicMidiStream) return MidiPlaying();
  return false;
}

}  // namespace media
