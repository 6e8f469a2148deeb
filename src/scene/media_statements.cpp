// The media statements `sleep`, `music`, `voice` and `sound`: waiting for a time, a click or the
// end of the music, the voice or the video; BGM by track number; voices and effects on the one
// wave channel.
#include <string>

#include "host/state.h"
#include "media/state.h"
#include "player/input.h"
#include "player/settings.h"
#include "host/joystick.h"
#include "host/timing.h"
#include "media/music.h"
#include "media/wave_playback.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/hide_mode.h"
#include "tip/error_codes.h"
#include "scene/sound.h"
#include "scene/state.h"
#include "scene/statement_params.h"
#include "scene/statements.h"
#include "scene/video.h"
#include "tip/errors.h"
#include "tip/parameters.h"
#include "tip/state.h"

namespace scene {

namespace {
// Waits on the end of a sound look this often; the sound's end is no event that would wake them.
constexpr uint32_t kSoundPollMs = 10;
constexpr int32_t kUntilBgmEnds = -1, kUntilWaveEnds = -2, kUntilVideoEnds = -3;

bool Leaving() { return host::state.QuitRequested || tip::state.SceneAbort; }

struct SleepRequest {
  int32_t time = 0, mode = 2, peek = 0;
  uint32_t start = 0;
};

// The scene without the message window until the next input.
void PeekAtScene() {
  player::state.Input.WaitAnyInput = 0;
  ShowWholePicture(true);
  while (!player::state.Input.WaitAnyInput) {
    player::InputPump(player::kNoHotKeys);
    if (TickAndIdle() || tip::state.SceneAbort) break;
  }
  ShowWholePicture(false);
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = 0;
}

bool TimeIsUp(const SleepRequest& r) {
  switch (r.time) {
    case 0: return false;
    case kUntilBgmEnds: return !media::MusicPlaying(media::state.audio.MusicRequest);
    case kUntilWaveEnds: return !media::WaveBusy();
    case kUntilVideoEnds: return !VideoRunning();
    default: return host::NowMs() - r.start >= static_cast<uint32_t>(r.time);
  }
}

uint32_t WakeAt(const SleepRequest& r) {
  if (r.time > 0) return r.start + static_cast<uint32_t>(r.time);
  return host::NowMs() + kSoundPollMs;
}

void Sleep(const SleepRequest& r) {
  player::state.Input.WaitDecide = player::state.Input.WaitCancel = 0;
  for (;;) {
    player::InputPump(player::kWaitHotKeys);
    if (TickAndIdle(WakeAt(r)) || tip::state.SceneAbort) return;
    if (r.mode >= 1 && player::state.Input.WaitDecide) return;
    if (r.mode == 2 && host::SkipHeld()) return;
    if (r.time == 0 && r.peek == 0 && player::state.Input.WaitCancel && !VideoRunning()) PeekAtScene();
    if (Leaving()) return;
    if (TimeIsUp(r)) return;
  }
}

void StmtSleep() {
  SleepRequest r;
  if (!ReadNumberIn(r.time, -3, kLargestInt) || !ReadOptionalIn(r.mode, 0, 3) ||
      !ReadOptionalIn(r.peek, 0, 1))
    return;
  if (r.time == 0 && r.mode == 0) tip::Raise(tip::kErrorBadCombination);
  if (tip::state.TipError) return;
  r.start = host::NowMs();
  Sleep(r);
  if (r.mode == 3) LetVideoPassEnd();
}

void StmtMusic() {
  int32_t track = 0, loop = 1;
  if (!tip::RequiredNumber(track) || !ReadOptionalIn(loop, 0, 1) || tip::state.TipError) return;
  PlayBgm(track, loop != 0);
}

// Waits while the channel plays, until an input or held skip.
void WaitForChannel() {
  player::state.Input.WaitAnyInput = 0;
  while (media::WaveBusy()) {
    player::InputPump(player::kWaitHotKeys);
    if (TickAndIdle(host::NowMs() + kSoundPollMs) || Leaving()) break;
    if (player::state.Input.WaitAnyInput || host::SkipHeld()) break;
  }
  PlayChannelWave({}, false);
}

// The part `voice` and `sound` share. `mode` stays -1 when nothing was read.
bool PlayOnChannel(bool switched_on, std::string& name, int32_t& mode) {
  mode = -1;
  if (!switched_on || tip::state.SceneAbort || host::SkipHeld()) return false;
  int32_t read_mode = 0;
  if (tip::OptionalName(name) == tip::kParamError || !ReadOptionalIn(read_mode, 0, 2) ||
      tip::state.TipError)
    return false;
  mode = read_mode;
  PlayChannelWave(name, mode == 1);
  if (tip::state.TipError) return false;
  if (mode != 2) return true;
  WaitForChannel();
  return false;
}

void StmtVoice() {
  state.sound.WaveDirectory = 0;
  std::string name;
  int32_t mode = -1;
  state.sound.ChannelUse = PlayOnChannel(player::state.SettingsRecord[player::kVoiceOn] != 0, name, mode) ? 1 : 0;
  state.sound.ReplayVoice = mode == 0 ? name : std::string();
}

void StmtSound() {
  state.sound.WaveDirectory = 1;
  std::string name;
  int32_t mode = -1;
  state.sound.ChannelUse = PlayOnChannel(player::state.SettingsRecord[player::kEffectsOn] != 0, name, mode) ? 2 : 0;
  state.sound.WaveDirectory = 0;
  state.sound.ReplayVoice.clear();
}

using enum tip::Params;

constexpr tip::StatementRow kMediaStatements[] = {
    {"sleep", kAfterKeyword, StmtSleep},
    {"music", kAfterKeyword, StmtMusic},
    {"voice", kAfterKeyword, StmtVoice},
    {"sound", kAfterKeyword, StmtSound},
};
}  // namespace

std::span<const tip::StatementRow> MediaStatements() { return kMediaStatements; }

}  // namespace scene
