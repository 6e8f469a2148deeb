/*
 * Implements the mixer: each public call takes the one mutex and hands the request to its output
 * (the two clip outputs, the MIDI synthesizer, the CD track or the video stream). Render() sums
 * every output into a float buffer, scaling the clips, MIDI and track by their group gain, then
 * applies the master gain and converts to 16-bit. After any change to a clip, its playing state is
 * copied into atomics, so ClipPlaying() can answer without the lock. A replaced synthesizer or
 * track is destroyed only after the mutex is released.
 */
#include "media/mixer.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {
// The outputs scale samples by 1/32768, so a sound at full level comes out as it went in.
int16_t ToSample(float value) {
  // Rounds to the nearest sample and clamps: 1.0 gives 32768, which clamps to 32767, while -1.0
  // gives -32768 exactly.
  const float scaled = std::nearbyint(value * 32768.0f);
  return static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

// std::clamp would pass a NaN straight through, so NaN is mapped to silence first.
float ClampGain(float gain) { return std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f); }

// Truncates: 44,100 frames give 1000 ms, and 44 frames give 0 ms.
uint32_t FramesToMs(uint64_t frames) { return static_cast<uint32_t>(frames * 1000 / kMixRate); }
}  // namespace

Mixer::Mixer() : track_(std::make_unique<TrackOutput>()) {}
Mixer::~Mixer() = default;

void Mixer::PlayClip(ClipChannel channel, std::shared_ptr<const PcmClip> clip, bool loop,
                     WaveUse use) {
  std::lock_guard lock(mutex_);
  // Set before Play so the next Render already picks the voice or effects level for this clip.
  if (channel == ClipChannel::kWave) wave_use_ = use;
  (channel == ClipChannel::kWave ? wave_ : bgm_).Play(std::move(clip), loop);
  NoteClipStates();
}

void Mixer::StopClip(ClipChannel channel) {
  std::lock_guard lock(mutex_);
  (channel == ClipChannel::kWave ? wave_ : bgm_).Stop();
  NoteClipStates();
}

bool Mixer::ClipPlaying(ClipChannel channel) {
  // Reads only the atomics, without the mutex; acquire pairs with the release stores in
  // NoteClipStates().
  return (channel == ClipChannel::kWave ? wave_playing_ : bgm_playing_).load(std::memory_order_acquire);
}

void Mixer::NoteClipStates() {
  wave_playing_.store(wave_.playing(), std::memory_order_release);
  bgm_playing_.store(bgm_.playing(), std::memory_order_release);
}

void Mixer::InstallSynth(std::unique_ptr<MidiOutput> synth) {
  // Declared outside the locked block, so the previous synthesizer is destroyed when the function
  // returns, after the mutex is released.
  std::unique_ptr<MidiOutput> old;
  {
    std::lock_guard lock(mutex_);
    old = std::move(midi_);
    midi_ = std::move(synth);
  }
}

bool Mixer::SynthReady() {
  std::lock_guard lock(mutex_);
  return midi_ && midi_->loaded();
}

void Mixer::PlayMidiTimeline(std::shared_ptr<const MidiTimeline> timeline, bool loop) {
  std::lock_guard lock(mutex_);
  if (midi_) midi_->PlayTimeline(std::move(timeline), loop);
}

bool Mixer::PlayMidiFile(std::vector<uint8_t> image, bool loop) {
  std::lock_guard lock(mutex_);
  return midi_ && midi_->PlayFile(std::move(image), loop);
}

void Mixer::StopMidi() {
  std::lock_guard lock(mutex_);
  if (midi_) midi_->Stop();
}

bool Mixer::MidiPlaying() {
  std::lock_guard lock(mutex_);
  return midi_ && midi_->playing();
}

void Mixer::PlayTrack(std::unique_ptr<AudioFileDecoder> decoder, uint64_t end_frame, bool loop) {
  // The new track is built and started before the lock is taken, so its setup never holds up
  // Render().
  auto next = std::make_unique<TrackOutput>();
  next->Play(std::move(decoder), end_frame, loop);
  {
    std::lock_guard lock(mutex_);
    std::swap(track_, next);
  }  // the old track's decoder closes outside the lock
}

// Stopping is done by swapping in a track that has no decoder.
void Mixer::StopTrack() { PlayTrack(nullptr, 0, false); }

bool Mixer::TrackPlaying() {
  std::lock_guard lock(mutex_);
  return track_->playing();
}

bool Mixer::OpenStream(int rate, int channels, PcmFormat format) {
  std::lock_guard lock(mutex_);
  return stream_.Open(rate, channels, format);
}

bool Mixer::PushStream(const uint8_t* const* planes, int frames) {
  std::lock_guard lock(mutex_);
  return stream_.Push(planes, frames);
}

void Mixer::FinishStream() {
  std::lock_guard lock(mutex_);
  stream_.Finish();
}

void Mixer::PauseStream(bool paused) {
  std::lock_guard lock(mutex_);
  stream_.Pause(paused);
}

void Mixer::CloseStream() {
  std::lock_guard lock(mutex_);
  stream_.Close();
}

uint32_t Mixer::StreamClockMs() {
  std::lock_guard lock(mutex_);
  return FramesToMs(stream_.played_frames());
}

uint32_t Mixer::StreamQueuedMs() {
  std::lock_guard lock(mutex_);
  return FramesToMs(stream_.queued_frames());
}

void Mixer::SetGains(const OutputGains& gains) {
  std::lock_guard lock(mutex_);
  // Each level goes through ClampGain, so a NaN level becomes 0 and a level of 2 becomes 1.
  gains_ = {ClampGain(gains.master), ClampGain(gains.bgm), ClampGain(gains.voice),
            ClampGain(gains.effects)};
}

OutputGains Mixer::Gains() {
  std::lock_guard lock(mutex_);
  return gains_;
}

uint64_t Mixer::RenderedFrames() {
  std::lock_guard lock(mutex_);
  return rendered_;
}

// Mixes one output at `gain`: straight into the mix at full level, else through the scratch
// buffer. A silenced output still renders, so it stays in step with the others.
template <typename Output>
void Mixer::MixScaled(Output& output, float gain, int frames) {
  // A level of exactly 1 skips the scratch pass.
  if (gain == 1.0f) {
    output.MixInto(mix_.data(), frames);
    return;
  }
  // Outputs add into the buffer they are given, so the scratch buffer is zeroed to the mix's size
  // before each use.
  scratch_.assign(mix_.size(), 0.0f);
  output.MixInto(scratch_.data(), frames);
  for (size_t i = 0; i < mix_.size(); ++i) mix_[i] += scratch_[i] * gain;
}

void Mixer::Render(int16_t* out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  // Interleaved stereo: 256 frames give 512 floats, all zeroed.
  mix_.assign(static_cast<size_t>(frames) * kMixChannels, 0.0f);
  MixScaled(wave_, wave_use_ == WaveUse::kVoice ? gains_.voice : gains_.effects, frames);
  MixScaled(bgm_, gains_.bgm, frames);
  // Taken after the clips have rendered, because rendering can end a clip that does not loop.
  NoteClipStates();
  // MIDI and CD audio share the BGM level; the video's sound gets no group level, only master.
  if (midi_) MixScaled(*midi_, gains_.bgm, frames);
  MixScaled(*track_, gains_.bgm, frames);
  stream_.MixInto(mix_.data(), frames);
  // For example, a mix value of 0.5 at master 0.5 gives 0.25 × 32768 = 8192.
  for (size_t i = 0; i < mix_.size(); ++i) out[i] = ToSample(mix_[i] * gains_.master);
  rendered_ += static_cast<uint64_t>(frames);
}

}  // namespace media
