#include "scene/talking.h"

#include "scene/sound.h"

namespace scene {

int32_t TalkTime = 0;
uint32_t TalkStart = 0;
VoiceChannel voice_channel{ChannelBusy, EndPageSound, ReplayRememberedVoice};

bool WaveChannelBusy() { return voice_channel.busy && voice_channel.busy(); }

void EndPageVoice() {
  if (voice_channel.end_page) voice_channel.end_page();
}

void ReplayVoice(bool loop) {
  if (voice_channel.replay) voice_channel.replay(loop);
}

}  // namespace scene
