#pragma once
// The talking period of a message page, which decides how long talking animations move, and
// the wave channel of voices and effects as the message window and the animations see it.
#include <cstdint>

namespace scene {

// The wave channel's services: the scene's sound by default; tests put their own. While one is
// absent nothing plays: the channel is never busy and there is no voice to replay.
struct VoiceChannel {
  bool (*busy)() = nullptr;             // a voice or effect is still playing
  void (*end_page)() = nullptr;         // a page was dismissed: stop what `voice` or `sound`
                                        // started and forget the voice to replay
  void (*replay)(bool loop) = nullptr;  // play the remembered voice again, when there is one
};
extern VoiceChannel voice_channel;

bool WaveChannelBusy();
void EndPageVoice();
void ReplayVoice(bool loop);

}  // namespace scene
