#pragma once
// The BGM as the extras use it: the opening movie plays the first track once and waits for
// its end, the ending roll stops it when the player cuts the roll short, and the music room
// plays its tracks and gives back the one that was playing before.
#include <cstdint>

namespace game {

// Plays BGM track `track` (1-98), looping or once; 0 stops the BGM.
void PlayExtrasBgm(int32_t track, bool loop);
void StopExtrasBgm();
// Whether the BGM asked for last is still playing.
bool ExtrasBgmPlaying();
// The BGM track asked for last (0 when none).
int32_t ExtrasBgmTrack();

}  // namespace game
