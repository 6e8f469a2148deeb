/*
 * Maps BGM track numbers to a music resource in the form chosen in the player settings and starts
 * it through the media layer. It also drives the single wave channel that voices and effects
 * share. The exported functions start or stop that channel only through PlayChannelWave, which
 * keeps ChannelUse and ChannelPlaying in step with what was asked for. WaveDirectory chooses voice
 * or effect resources for the next start. CurrentBgmTrack is kept while BGM is off, so RestartBgm
 * can resume it.
 */
#include "scene/sound.h"

#include <cstdio>

#include "host/state.h"
#include "player/settings.h"
#include "host/debug_sink.h"
#include "media/music.h"
#include "media/wave_playback.h"
#include "player/state.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "tip/errors.h"
#include "tip/resource_path.h"

namespace scene {

namespace {
constexpr int32_t kLastTrack = 98;
constexpr uint8_t kBgmWave = 1, kBgmMidiStream = 2, kBgmCd = 3;

// The music kind and resource name of a track in the chosen form; false for no form.
bool TrackResource(uint8_t form, int32_t track, uint32_t& kind, std::string& name) {
  char digits[16];
  // %02d pads to two digits, so track 7 names the resource "BGM07".
  std::snprintf(digits, sizeof digits, "BGM%02d", static_cast<int>(track));
  switch (form) {
    case kBgmWave: kind = media::kMusicWave; name = tip::ResourcePath(tip::kWaveBgmResource, digits); return true;
    case kBgmMidiStream: kind = media::kMusicMidiStream; name = tip::ResourcePath(tip::kMidiBgmResource, digits); return true;
    // The CD form needs no resource name: the name is the track plus one, so track 5 asks for CD
    // track 6.
    case kBgmCd: kind = media::kMusicCd; name = std::to_string(track + 1); return true;
    default: return false;
  }
}

void StopChannel() {
  if (state.sound.ChannelPlaying) media::StopWave(true);
  state.sound.ChannelPlaying = false;
}

}  // namespace

void EndPageSound() {
  // The channel is stopped only when the script started something on it (ChannelUse 1 or 2); the
  // replay voice is forgotten either way.
  if (state.sound.ChannelUse > 0) PlayChannelWave({}, false);
  state.sound.ReplayVoice.clear();
}

void ReplayRememberedVoice(bool loop) {
  if (state.sound.ReplayVoice.empty()) return;
  // Replays always come from the voice directory, so the directory is set back to voices before
  // playing.
  state.sound.WaveDirectory = 0;
  const std::string name = state.sound.ReplayVoice;
  PlayChannelWave(name, loop);
}

bool ChannelBusy() { return media::WaveBusy(); }

void PlayBgm(int32_t track, bool loop) {
  const uint8_t form = player::state.SettingsRecord[player::kBgmSource];
  // A negative track replays the remembered one, which is how RestartBgm resumes.
  if (track < 0) track = state.sound.CurrentBgmTrack;
  uint32_t kind = 0;
  std::string name;
  // A track outside 1 ... 98, or a form setting that is none of the three, sends a stop request
  // (kind 0) and forgets the track.
  if (track < 1 || track > kLastTrack || !TrackResource(form, track, kind, name)) {
    media::PlayMusic(0, {}, loop);
    state.sound.CurrentBgmTrack = 0;
    return;
  }
  // With BGM switched off nothing is started, but the track is still stored below. A failed start
  // raises an error only when a debug sink is attached; otherwise it falls back to a stop request.
  if (player::state.SettingsRecord[player::kBgmOn] && !media::PlayMusic(kind, name, loop)) {
    if (host::DebugSink())
      tip::Raise(tip::kErrorUnreadableData);
    else
      media::PlayMusic(0, {}, loop);
  }
  state.sound.CurrentBgmTrack = track;
}

bool PlayChannelWave(std::string_view name, bool loop) {
  // Without wave output the channel state is left as it was, and the call answers that nothing
  // plays.
  if (!host::state.WaveAvailable) return false;
  if (name.empty()) {
    state.sound.ChannelUse = 0;
    StopChannel();
    return false;
  }
  // WaveDirectory 0 selects voice resources; any other value selects effect resources.
  const bool voice = state.sound.WaveDirectory == 0;
  const int kind = voice ? tip::kVoiceResource : tip::kEffectResource;
  const media::WaveUse use = voice ? media::WaveUse::kVoice : media::WaveUse::kEffect;
  if (media::PlayWave(tip::ResourcePath(kind, name), loop, media::ClipChannel::kWave, use)) {
    state.sound.ChannelPlaying = true;
  } else if (host::DebugSink()) {
    tip::Raise(tip::kErrorUnreadableData);
  } else {
    state.sound.ChannelUse = 0;
    StopChannel();
  }
  return state.sound.ChannelPlaying;
}

void StopChannelOf(int32_t channel_use) {
  // The channel stops only when its current use matches, so turning effects off leaves a playing
  // voice alone.
  if (state.sound.ChannelUse == channel_use) PlayChannelWave({}, false);
}

void RestartBgm() { PlayBgm(-1, true); }

void StopBgm() { media::PlayMusic(0, {}, true); }

void SoundStartup() { state.sound.Reset(); }

}  // namespace scene
