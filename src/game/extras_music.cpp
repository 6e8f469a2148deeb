#include "game/extras_music.h"

#include "media/audio_state.h"
#include "media/music.h"
#include "scene/sound.h"

namespace game {

void PlayExtrasBgm(int32_t track, bool loop) { scene::PlayBgm(track, loop); }
void StopExtrasBgm() { scene::PlayBgm(0, false); }
bool ExtrasBgmPlaying() { return media::MusicPlaying(media::audio.MusicRequest); }
int32_t ExtrasBgmTrack() { return scene::sound.CurrentBgmTrack; }

}  // namespace game
