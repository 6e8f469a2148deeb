#pragma once
// The scene's sound: background music by track number in the form the player chose, and the
// one wave channel that voices and effects share, with the small state that links them to the
// message wait and to the sound switches of the menu and the config screen.
#include <cstdint>
#include <string>
#include <string_view>

namespace scene {

struct SoundState {
  int32_t CurrentBgmTrack = 0;  // 1 ... 98, 0 none; kept while BGM is switched off
  int32_t ChannelUse = 0;       // what the script last started: 0 nothing, 1 voice, 2 effect
  bool ChannelPlaying = false;  // a voice or effect was started and not stopped here
  int32_t WaveDirectory = 0;    // 0 WAVE\ (voices), 1 WAVS\ (effects)
  std::string ReplayVoice;      // the last voice played once by `voice`; empty when none
  void Reset() { *this = SoundState{}; }
};

// Plays BGM track 1 ... 98 in the chosen kind (a negative track: the current one; anything
// else stops the music and forgets the track). The track is remembered also while BGM is off.
void PlayBgm(int32_t track, bool loop);
// Plays `name` from the wave directory on the wave channel; an empty name stops the channel.
// Answers whether the channel plays.
bool PlayChannelWave(std::string_view name, bool loop);

// The sound switches of the settings (menu and config screen).
void StopChannelOf(int32_t channel_use);  // turning voices (1) or effects (2) off
void RestartBgm();                        // BGM on: the current track again, looping
void StopBgm();                           // BGM off: a pure stop request

// The wave channel as the message window sees it (its default services): whether it plays,
// the end of a page (stop what `voice` or `sound` started, forget the voice to replay), and
// the remembered voice played again.
bool ChannelBusy();
void EndPageSound();
void ReplayRememberedVoice(bool loop);

void SoundStartup();

}  // namespace scene
