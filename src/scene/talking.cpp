/*
 * Binds the wave channel's services to the scene's sound functions and forwards the talking calls
 * to whatever the channel holds.
 */
#include "scene/talking.h"

#include "scene/sound.h"

namespace scene {

VoiceChannel voice_channel{ChannelBusy, EndPageSound, ReplayRememberedVoice};

bool WaveChannelBusy() { return voice_channel.busy(); }

void EndPageVoice() { voice_channel.end_page(); }

void ReplayVoice(bool loop) { voice_channel.replay(loop); }

}  // namespace scene
