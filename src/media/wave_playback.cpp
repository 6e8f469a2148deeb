/*
 * Plays decoded wave files on the mixer's clip channels. PlayWave stops the channel, reads the
 * resource, decodes it into a shared PcmClip and hands that clip to the mixer. The wave channel
 * keeps its file image in state.audio.WaveBuffer, while the BGM image lives only for the call.
 * StopQuietly and StopWave both stop the mixer clip; only StopWave writes a trace line.
 */
#include "media/wave_playback.h"

#include <memory>
#include <string>
#include <vector>

#include "media/audio_state.h"
#include "media/media_trace.h"
#include "media/resource_names.h"
#include "media/resources.h"
#include "media/state.h"
#include "media/wave_decoder.h"

namespace media {

namespace {
// One silent 8-bit sample at 22,050 Hz with an 18-byte format chunk and a "fact" chunk.
constexpr uint8_t kProbeWave[60] = {
    'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 18, 0, 0, 0,
    1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x22, 0x56, 0, 0, 1, 0, 8, 0, 28, 0,
    'f', 'a', 'c', 't', 4, 0, 0, 0, 1, 0, 0, 0, 'd', 'a', 't', 'a', 1, 0, 0, 0, 0x7F, 0};

const char* OutputName(ClipChannel channel) { return channel == ClipChannel::kWave ? "wave" : "bgm"; }

void StopQuietly(ClipChannel channel) {
  if (Mixer* mixer = AudioMixer()) mixer->StopClip(channel);
  if (channel == ClipChannel::kWave) state.audio.WaveBuffer.clear();
}

// The wave channel's stop line, when a request ended a sound that was playing. The BGM's stop
// lines belong to the music dispatcher.
void TraceStop(ClipChannel channel, bool was_playing) {
  if (was_playing && channel == ClipChannel::kWave) TraceMediaStop("wave");
}
}  // namespace

bool PlayWave(std::string_view name, bool loop, ClipChannel channel, WaveUse use) {
  // This is taken before StopQuietly ends the sound, so the trace can tell whether a playing sound
  // was cut off.
  const bool was_playing = WaveBusy(channel);
  StopQuietly(channel);
  std::vector<uint8_t> bgm_image;
  // For BGM the image is dropped on return; the clip keeps only the decoded samples.
  std::vector<uint8_t>& image = channel == ClipChannel::kWave ? state.audio.WaveBuffer : bgm_image;
  if (name.empty() || !ReadResource(name, ".WAV", image, 0, true)) {
    TraceStop(channel, was_playing);
    return false;
  }
  auto clip = std::make_shared<PcmClip>();
  Mixer* mixer = AudioMixer();
  if (!mixer || !DecodeWave(image.data(), image.size(), *clip)) {
    // Clearing the image stops the wave channel from keeping an undecodable file in its buffer.
    image.clear();
    TraceStop(channel, was_playing);
    return true;
  }
  mixer->PlayClip(channel, std::move(clip), loop, use);
  TraceMediaStart(OutputName(channel), WithDefaultExtension(name, ".WAV"), loop);
  return true;
}

void StopWave(bool empty_buffer, ClipChannel channel) {
  // Tracing comes first because WaveBusy would report false once the clip is stopped.
  TraceStop(channel, WaveBusy(channel));
  if (Mixer* mixer = AudioMixer()) mixer->StopClip(channel);
  if (empty_buffer && channel == ClipChannel::kWave) state.audio.WaveBuffer.clear();
}

bool WaveBusy(ClipChannel channel) {
  Mixer* mixer = AudioMixer();
  return mixer && mixer->ClipPlaying(channel);
}

bool ProbeWave() {
  PcmClip clip;
  // Decoding is skipped when there is no mixer.
  return AudioMixer() && DecodeWave(kProbeWave, sizeof kProbeWave, clip);
}

}  // namespace media
