#pragma once
// The media state in one block: what the last resource lookup found, the kept archive
// directories and directory listings, audio playback, the MIDI stream's block buffers and the
// video player and the media trace. media::ResourcesStartup resets it, as the first of the media
// start-ups, all but the trace switch the program sets before the engine starts; the mixer stays
// with audio start-up and shutdown.
#include <string>
#include <unordered_map>
#include <vector>

#include "media/archives.h"
#include "media/audio_state.h"
#include "media/directory_cache.h"
#include "media/media_trace.h"
#include "media/midi_stream_file.h"
#include "media/resources.h"
#include "media/video_player.h"

namespace media {

struct State {
  ResourceState resources;
  AudioState audio;
  MidiStreamBuffers midi_stream;
  VideoState video;
  // What was read from disk, kept while the files stay the same: archive directories and
  // directory listings by path.
  std::vector<KeptArchive> kept_archives;
  std::unordered_map<std::string, Listing> listings;
  MediaTraceState trace;

  void Reset();
};

extern State state;

}  // namespace media
