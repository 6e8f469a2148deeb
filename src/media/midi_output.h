#pragma once
// The MIDI output of the mixer: one FluidSynth synthesizer with a GM soundfont, driven either
// by a MIDI stream's timeline (each event sent at its sample) or by FluidSynth's own player
// for a standard MIDI file held in memory. Rendering drives both, so playback follows the
// frames rendered and needs no timer or driver. Not thread-safe: the mixer serialises calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/midi_timeline.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace media {

class MidiOutput {
 public:
  MidiOutput() = default;
  ~MidiOutput();
  MidiOutput(const MidiOutput&) = delete;
  MidiOutput& operator=(const MidiOutput&) = delete;

  // Creates the synthesizer with the soundfont. False (and no MIDI) when either fails.
  bool Load(const std::string& soundfont);
  bool loaded() const { return synth_ != nullptr; }

  // A stream's timeline from its first event. A looping stream starts again at once after its
  // last block and counts as playing throughout.
  void PlayTimeline(std::shared_ptr<const MidiTimeline> timeline, bool loop);
  // A standard MIDI file image. False when the player does not take it.
  bool PlayFile(std::vector<uint8_t> image, bool loop);
  // Silences every note and forgets the piece.
  void Stop();
  bool playing() const { return playing_; }

  // Adds `frames` stereo frames of the synthesizer's output to `mix` (interleaved floats).
  void MixInto(float* mix, int frames);

 private:
  void SendEvent(const MidiTimedEvent& event);
  void SendDueEvents();
  int FramesUntilNextEvent(int limit) const;
  void AdvanceTimeline(int frames);
  bool FileEnded() const;
  bool StartPlayer();
  void DropPlayer();
  void Render(float* mix, int frames);

  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  std::shared_ptr<const MidiTimeline> timeline_;
  std::vector<uint8_t> file_image_;
  size_t next_event_ = 0;
  uint64_t position_ = 0;  // frames since the pass began
  bool loop_ = false;
  bool playing_ = false;
  std::vector<float> left_, right_;
};

}  // namespace media
