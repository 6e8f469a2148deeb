/*
 * Routes the extras' BGM requests to the scene's BGM player, with track 0 meaning stop, and reads
 * back the last request and whether it still plays.
 */
#include "game/extras_music.h"

#include "game/state.h"
#include "media/audio_state.h"
#include "media/music.h"
#include "media/state.h"
#include "scene/sound.h"
#include "scene/state.h"

namespace game {

void PlayExtrasBgm(int32_t track, bool loop) { scene::PlayBgm(track, loop); }
void StopExtrasBgm() { scene::PlayBgm(0, false); }
bool ExtrasBgmPlaying() { return media::MusicPlaying(media::state.audio.MusicRequest); }
int32_t ExtrasBgmTrack() { return scene::state.sound.CurrentBgmTrack; }

}  // namespace game
