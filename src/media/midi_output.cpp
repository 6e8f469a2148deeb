/*
 * Wraps one FluidSynth synthesizer rendered in slices of at most 512 frames. A timeline piece
 * sends its due events before each slice and shortens the slice to end at the next event, so each
 * event lands on its exact frame. A file piece is handed to a FluidSynth player timed by the
 * samples rendered. Stop runs at the start of each Play call, so at most one of timeline_ and
 * player_ is active. playing_ falls to false inside MixInto when a piece ends without looping.
 */
#include "media/midi_output.h"

#include <fluidsynth.h>

#include <algorithm>

#include "media/midi_file_check.h"
#include "media/pcm_resampler.h"

namespace media {

namespace {
constexpr int kMidiChannels = 16;
constexpr int kRenderSlice = 512;
// Louder than the synthesizer's default (0.2), so that music stands beside voices and effects.
constexpr double kSynthGain = 0.5;
// A looping stream whose events all fall on its first frame still lets time pass between
// passes.
constexpr uint64_t kMinimumPass = kMixRate / 100;

void Silence(fluid_synth_t* synth) {
  for (int channel = 0; channel < kMidiChannels; ++channel) fluid_synth_all_notes_off(synth, channel);
}

void SendShortMessage(fluid_synth_t* synth, uint32_t message) {
  // Status is in the low byte and the two data bytes above it. Pitch bend joins the data bytes
  // into 14 bits: data1 0x00 and data2 0x40 give 8192.
  const int status = message & 0xFF, data1 = message >> 8 & 0x7F, data2 = message >> 16 & 0x7F;
  const int channel = status & 0x0F;
  switch (status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth, channel, data1); break;
    case 0x90: fluid_synth_noteon(synth, channel, data1, data2); break;
    case 0xA0: fluid_synth_key_pressure(synth, channel, data1, data2); break;
    case 0xB0: fluid_synth_cc(synth, channel, data1, data2); break;
    case 0xC0: fluid_synth_program_change(synth, channel, data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth, channel, data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth, channel, data1 | data2 << 7); break;
    default: break;  // system messages and running status have no meaning here
  }
}
}  // namespace

MidiOutput::~MidiOutput() {
  DropPlayer();
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool MidiOutput::Load(const std::string& soundfont) {
  // A second call keeps the synthesizer already made and ignores the new soundfont.
  if (synth_) return true;
  settings_ = new_fluid_settings();
  if (!settings_) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", kMixRate);
  // Single-threaded and single-core because the mixer serialises calls. Sample timing makes file
  // playback advance only as MixInto renders.
  fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
  fluid_settings_setint(settings_, "synth.cpu-cores", 1);
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  fluid_settings_setnum(settings_, "synth.gain", kSynthGain);
  synth_ = new_fluid_synth(settings_);
  // On failure both objects are freed and nulled, so loaded() stays false.
  if (!synth_ || fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED) {
    if (synth_) delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    synth_ = nullptr;
    settings_ = nullptr;
    return false;
  }
  return true;
}

void MidiOutput::Stop() {
  DropPlayer();
  timeline_.reset();
  file_image_.clear();
  playing_ = false;
  // All sixteen channels get note-off, so notes held when the piece is dropped do not keep
  // sounding.
  if (synth_) Silence(synth_);
}

void MidiOutput::PlayTimeline(std::shared_ptr<const MidiTimeline> timeline, bool loop) {
  Stop();
  if (!synth_ || !timeline) return;
  timeline_ = std::move(timeline);
  next_event_ = 0;
  position_ = 0;
  loop_ = loop;
  playing_ = true;
}

bool MidiOutput::PlayFile(std::vector<uint8_t> image, bool loop) {
  Stop();
  if (!synth_ || !MidiFileWellFormed(image.data(), image.size())) return false;
  file_image_ = std::move(image);
  loop_ = loop;
  playing_ = StartPlayer();
  return playing_;
}

bool MidiOutput::StartPlayer() {
  // Also restarts a looping file: the old player is dropped and a new one reads the kept image
  // from its start.
  DropPlayer();
  player_ = new_fluid_player(synth_);
  if (!player_) return false;
  if (fluid_player_add_mem(player_, file_image_.data(), file_image_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    DropPlayer();
    return false;
  }
  return true;
}

void MidiOutput::DropPlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

// The player reaches its last tick well before it reports being done.
bool MidiOutput::FileEnded() const {
  if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return true;
  const int total = fluid_player_get_total_ticks(player_);
  return total > 0 && fluid_player_get_current_tick(player_) >= total;
}

void MidiOutput::SendEvent(const MidiTimedEvent& event) {
  // Masking with 0xBF clears the callback flag bit of the top byte, so flagged and unflagged
  // events compare alike.
  const uint32_t type = event.event >> 24 & 0xBF;
  if (type == kMidiShortMessage) {
    SendShortMessage(synth_, event.event);
  } else if (type & kMidiLongMessage) {
    const uint8_t* bytes = timeline_->long_data.data() + event.data_at;
    size_t size = event.data_size;
    // System exclusive messages go to the synthesizer without their F0 and F7 bytes.
    if (size >= 2 && bytes[0] == 0xF0) {
      // Example: F0 41 10 F7 (size 4) sends the two bytes 41 10. Without a closing F7, only the
      // leading F0 is dropped.
      size -= bytes[size - 1] == 0xF7 ? 2 : 1;
      fluid_synth_sysex(synth_, reinterpret_cast<const char*>(bytes + 1), static_cast<int>(size),
                        nullptr, nullptr, nullptr, 0);
    }
  }
}

void MidiOutput::SendDueEvents() {
  const auto& events = timeline_->events;
  // Every event whose frame is not after the position is sent, so events sharing a frame go out
  // together before rendering.
  while (next_event_ < events.size() && events[next_event_].frame <= position_)
    SendEvent(events[next_event_++]);
}

int MidiOutput::FramesUntilNextEvent(int limit) const {
  const auto& events = timeline_->events;
  // A looping pass lasts at least kMinimumPass frames, even when end_frame is 0.
  const uint64_t pass_end = std::max(timeline_->end_frame, loop_ ? kMinimumPass : 0);
  uint64_t next = pass_end;
  if (next_event_ < events.size()) next = std::min(next, events[next_event_].frame);
  // Example: position 100, next event at 350 and limit 512 give 250. MixInto raises a 0 to 1, so
  // each slice advances time.
  return static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(limit), next - position_));
}

// After the last block: a looping stream starts its next pass at once, others stop.
void MidiOutput::AdvanceTimeline(int frames) {
  position_ += static_cast<uint64_t>(frames);
  const uint64_t pass_end = std::max(timeline_->end_frame, loop_ ? kMinimumPass : 0);
  // A pass ends only once every event has been sent and the position has reached the pass end.
  if (next_event_ < timeline_->events.size() || position_ < pass_end) return;
  Silence(synth_);
  if (loop_) {
    next_event_ = 0;
    position_ = 0;
  } else {
    timeline_.reset();
    playing_ = false;
  }
}

void MidiOutput::Render(float* mix, int frames) {
  // Renders into separate left and right buffers, then adds them into the interleaved mix so that
  // other outputs already in it are kept.
  left_.assign(static_cast<size_t>(frames), 0.0f);
  right_.assign(static_cast<size_t>(frames), 0.0f);
  fluid_synth_write_float(synth_, frames, left_.data(), 0, 1, right_.data(), 0, 1);
  for (int i = 0; i < frames; ++i) {
    mix[2 * i] += left_[static_cast<size_t>(i)];
    mix[2 * i + 1] += right_[static_cast<size_t>(i)];
  }
}

void MidiOutput::MixInto(float* mix, int frames) {
  if (!synth_) return;
  int done = 0;
  while (done < frames) {
    int slice = std::min(frames - done, kRenderSlice);
    if (timeline_) {
      SendDueEvents();
      slice = std::max(1, FramesUntilNextEvent(slice));
    }
    Render(mix + 2 * done, slice);
    if (timeline_) AdvanceTimeline(slice);
    // A looping file restarts with a new player; if the restart fails, it ends like a non-looping
    // file.
    if (player_ && FileEnded()) {
      if (!loop_ || !StartPlayer()) {
        DropPlayer();
        Silence(synth_);
        playing_ = false;
      }
    }
    done += slice;
  }
}

}  // namespace media
