#include "game/extras_music.h"

namespace game {

namespace {
int32_t asked_track = 0;
}  // namespace

void PlayExtrasBgm(int32_t track, bool) { asked_track = track; }
void StopExtrasBgm() { asked_track = 0; }
bool ExtrasBgmPlaying() { return false; }
int32_t ExtrasBgmTrack() { return asked_track; }

}  // namespace game
