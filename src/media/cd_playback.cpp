/*
 * Plays CD audio tracks from files. Track names are looked up ignoring case, first under the media
 * root and then under the program directory. PlayCdTrack stops the current track, marks the CD
 * device as in use, opens a decoder and hands it to the mixer with an end frame. Any failure goes
 * through CloseMedia, which stops playback and clears both the device kind and the loop flag.
 */
#include "media/cd_playback.h"

#include <cstdio>
#include <limits>
#include <memory>

#include "host/state.h"
#include "media/audio_state.h"
#include "media/directory_cache.h"
#include "media/media_trace.h"
#include "media/state.h"

namespace media {

namespace {
constexpr const char* kTrackExtensions[] = {".ogg", ".flac", ".mp3", ".wav"};
constexpr int32_t kMaxTrack = 99;

std::string FindUnder(const std::string& root, int32_t track) {
  if (root.empty() || track < 1 || track > kMaxTrack) return {};
  char two_digits[8], plain[8];
  // Two-digit names are tried before plain ones. For tracks 10 to 99 both spellings match, so the
  // same names are searched twice.
  std::snprintf(two_digits, sizeof two_digits, "%02d", track);
  std::snprintf(plain, sizeof plain, "%d", track);
  for (const char* number : {two_digits, plain})
    for (const char* extension : kTrackExtensions) {
      // Extensions are tried in table order, so an .ogg file wins over a .wav file of the same
      // track.
      std::string found = FindFileNoCase(root, {std::string("track") + number + extension});
      if (!found.empty()) return found;
    }
  return {};
}

// The play range ends one second before the track's end; a track shorter than that plays
// nothing. A file that does not tell its length plays to its end.
uint64_t EndFrame(const AudioFileDecoder& decoder) {
  const uint64_t length = decoder.length_frames();
  // A length of 0 means the file does not know its length.
  if (length == 0) return std::numeric_limits<uint64_t>::max();
  // A track exactly one second long gives end frame 0.
  return length > kMixRate ? length - kMixRate : 0;
}
}  // namespace

std::string FindTrackFile(int32_t track) {
  std::string found = FindUnder(host::state.MediaRoot, track);
  return found.empty() ? FindUnder(host::state.ProgramDir, track) : found;
}

// Roots without any "track" entry are skipped whole: the full search stats every candidate name.
bool AnyTrackFile() {
  for (const std::string* root : {&host::state.MediaRoot, &host::state.ProgramDir}) {
    if (root->empty() || !AnyEntryWithPrefix(*root, "track")) continue;
    for (int32_t track = 1; track <= kMaxTrack; ++track)
      if (!FindUnder(*root, track).empty()) return true;
  }
  return false;
}

bool PlayCdTrack(int32_t track, bool loop) {
  Mixer* mixer = AudioMixer();
  if (mixer) mixer->StopTrack();
  // The device kind is set before the lookup; on failure CloseMedia resets it to 0.
  state.audio.MediaDeviceKind = kMusicCd;
  const std::string path = FindTrackFile(track);
  auto decoder = std::make_unique<AudioFileDecoder>();
  if (!mixer || path.empty() || !decoder->Open(path)) {
    CloseMedia();
    return false;
  }
  const uint64_t end = EndFrame(*decoder);
  // The decoder's ownership passes to the mixer.
  mixer->PlayTrack(std::move(decoder), end, loop);
  state.audio.MediaLoop = loop;
  TraceMediaStart("bgm", "CD " + std::to_string(track), loop);
  return true;
}

void StopMedia() {
  state.audio.MediaLoop = false;
  if (Mixer* mixer = AudioMixer()) mixer->StopTrack();
}

void CloseMedia() {
  StopMedia();
  state.audio.MediaDeviceKind = 0;
}

bool CdPlaying() {
  Mixer* mixer = AudioMixer();
  return mixer && mixer->TrackPlaying();
}

}  // namespace media
