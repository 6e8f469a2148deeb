#pragma once
// The media state in one block: what the last resource lookup found, audio playback, the MIDI
// stream's block buffers and the video player. media::ResourcesStartup resets it, as the first
// of the media start-ups; the mixer stays with audio start-up and shutdown.
#include "media/audio_state.h"
#include "media/midi_stream_file.h"
#include "media/resources.h"
#include "media/video_player.h"

namespace media {

struct State {
  ResourceState resources;
  AudioState audio;
  MidiStreamBuffers midi_stream;
  VideoState video;

  void Reset();
};

extern State state;

}  // namespace media
