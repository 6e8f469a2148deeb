#include "media/state.h"

#include "media/video_frames.h"  // the video state owns its frames

namespace media {

State state;

void State::Reset() {
  resources = ResourceState{};
  audio.Reset();
  midi_stream = MidiStreamBuffers{};
  video.Reset();
  kept_archives.clear();
  listings.clear();
  trace.start_lines = 0;
}

}  // namespace media
