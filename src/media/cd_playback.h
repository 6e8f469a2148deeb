#pragma once
// CD audio from track files: "track02.ogg" (also .flac, .mp3, .wav, and "track2.*") under the
// media root or the game directory stands for the CD's audio track 2.
#include <cstdint>
#include <string>

namespace media {

// The file of track `track`, searched under the media root, then the game directory; empty
// when there is none.
std::string FindTrackFile(int32_t track);
// Whether any track file exists (CD audio is then available).
bool AnyTrackFile();

// Plays the track from its start to one second before its end, looped when asked. False when
// the track has no file or it cannot be decoded.
bool PlayCdTrack(int32_t track, bool loop);
// Stops the CD audio output and forgets the loop.
void StopMedia();
// StopMedia, then forgets the device kind.
void CloseMedia();
bool CdPlaying();

}  // namespace media
