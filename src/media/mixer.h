#pragma once
// The one mixer of the engine's sound: the wave channel (voices and effects), the wave BGM
// output, the MIDI synthesizer, the CD audio output (track files) and the video's sound, mixed
// to 44,100 Hz stereo 16-bit.
//
// Threads: the host's audio device pulls Render() on its own thread (the headless host calls
// it from its virtual clock instead); every other call comes from the engine's thread. Every
// public member takes the mixer's one mutex, so the mixer is the only object the two threads
// share. The clips' playing states are also mirrored in atomics, written under the mutex
// wherever they change: animation ticks ask for the voice on every tick without locking. Heavy work (decoding a wave file, loading the soundfont) happens before the call that
// hands its result over.
//
// The video's sound (push in, pulled by the mixer):
//   OpenStream(rate, channels, format)   before the first frames; any rate and channel count
//   PushStream(planes, frames)           interleaved PCM (planes[0]) or one plane per channel,
//                                        as decoded; keep about StreamQueuedMs() of 100-300 ms
//                                        ahead of the clock
//   StreamClockMs()                      milliseconds of the stream heard so far: the clock the
//                                        pictures follow. It stands still while the queue is
//                                        empty or the stream is paused, and advances with the
//                                        headless host's virtual time like every other output
//   PauseStream(true/false), FinishStream() (no more data: the queue plays out), CloseStream()
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/port.h"
#include "media/audio_file_decoder.h"
#include "media/clip_output.h"
#include "media/midi_output.h"
#include "media/stream_input.h"
#include "media/track_output.h"

namespace media {

enum class ClipChannel { kWave, kBgm };
// What the wave channel plays: it takes the voices' or the effects' level.
enum class WaveUse { kVoice, kEffect };

// Levels of the outputs, 0 (silent) to 1 (as recorded). BGM covers the wave BGM output, MIDI
// and CD audio; master covers everything, the video's sound included.
struct OutputGains {
  float master = 1.0f, bgm = 1.0f, voice = 1.0f, effects = 1.0f;
};

class Mixer final : public host::AudioSource {
 public:
  Mixer();
  ~Mixer() override;

  // Wave channel and wave BGM output; `use` only matters for the wave channel.
  void PlayClip(ClipChannel channel, std::shared_ptr<const PcmClip> clip, bool loop,
                WaveUse use = WaveUse::kEffect);
  void StopClip(ClipChannel channel);
  bool ClipPlaying(ClipChannel channel);

  // MIDI. The synthesizer is made ready once (outside the lock) and kept.
  void InstallSynth(std::unique_ptr<MidiOutput> synth);
  bool SynthReady();
  void PlayMidiTimeline(std::shared_ptr<const MidiTimeline> timeline, bool loop);
  bool PlayMidiFile(std::vector<uint8_t> image, bool loop);
  void StopMidi();
  bool MidiPlaying();

  // CD audio from a track file, up to `end_frame`.
  void PlayTrack(std::unique_ptr<AudioFileDecoder> decoder, uint64_t end_frame, bool loop);
  void StopTrack();
  bool TrackPlaying();

  // The video's sound; see above.
  bool OpenStream(int rate, int channels, PcmFormat format);
  bool PushStream(const uint8_t* const* planes, int frames);
  void FinishStream();
  void PauseStream(bool paused);
  void CloseStream();
  uint32_t StreamClockMs();
  uint32_t StreamQueuedMs();

  // Takes effect from the next rendered frame; levels are kept within 0-1.
  void SetGains(const OutputGains& gains);
  OutputGains Gains();

  // Frames rendered since the mixer was made.
  uint64_t RenderedFrames();
  void Render(int16_t* out, int frames) override;

 private:
  template <typename Output>
  void MixScaled(Output& output, float gain, int frames);
  // Called with the mutex held, after anything that may start or end a clip.
  void NoteClipStates();

  std::mutex mutex_;
  ClipOutput wave_, bgm_;
  std::atomic<bool> wave_playing_{false}, bgm_playing_{false};
  std::unique_ptr<MidiOutput> midi_;
  std::unique_ptr<TrackOutput> track_;
  StreamInput stream_;
  WaveUse wave_use_ = WaveUse::kEffect;
  OutputGains gains_;
  std::vector<float> mix_, scratch_;
  uint64_t rendered_ = 0;
};

}  // namespace media
