#pragma once
// The talking period of a message page, which decides how long talking animations move, and
// the wave channel of voices and effects as the message window and the animations see it.
#include <cstdint>

#include "host/hooks.h"

namespace scene {

// The wave channel's services: the scene's sound by default; tests put their own. An empty
// channel ({}) holds no-ops: it is never busy and has no voice to replay.
struct VoiceChannel {
  bool (*busy)() = host::NoHook<bool>;  // a voice or effect is still playing
  // A page was dismissed: stop what `voice` or `sound` started and forget the voice to replay.
  void (*end_page)() = host::NoHook<void>;
  // Play the remembered voice again, when there is one.
  void (*replay)(bool loop) = host::NoHook<void, bool>;
};
extern VoiceChannel voice_channel;

bool WaveChannelBusy();
void EndPageVoice();
void ReplayVoice(bool loop);

}  // namespace scene
