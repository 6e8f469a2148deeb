#pragma once
// The kind of the media-control device that is open: "CDDA" (CD audio), "MIDI" (the MIDI
// sequencer) or empty when none is open. Written by audio playback when it opens and closes
// the device; resource lookup skips the media root while the CD audio device is open.
#include <string>

namespace media {

extern std::string MediaDeviceKind;

inline bool CdAudioDeviceOpen() { return MediaDeviceKind == "CDDA"; }

}  // namespace media
