// What mixing costs: one second of output rendered with everything playing at once (a MIDI
// stream through FluidSynth, a looping wave BGM, a looping voice, a CD track file decoded as it
// plays), the synthesizer alone, and everything but the synthesizer. Each reports the share of
// one core that playing in real time takes (CPU seconds per second of sound); the ratios are to
// copying one second of output.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "media/audio_startup.h"
#include "media/midi_stream_file.h"
#include "media/mixer.h"
#include "media/sound_file_writer.h"
#include "media/state.h"
#include "media/wave_decoder.h"
#include "ratio_reporter.h"

namespace {

// Frames in one second of output at 44100 per second: each RenderSeconds iteration renders this
// many, and BM_CopyOneSecond copies this many stereo frames.
constexpr int kSecondFrames = 44100;
constexpr int kDeviceBuffer = 1024;  // the audio device's buffer: 23 ms

// CPU time of the calling thread alone, read from CLOCK_THREAD_CPUTIME_ID and returned in seconds;
// time the thread spends blocked is not counted.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Interleaved samples of a sine at hz with peak 8000, the same value in every channel: 44100 Hz, 2
// channels and 20 s give 1,764,000 samples.
std::vector<int16_t> Tone(int rate, int channels, int seconds, double hz) {
  std::vector<int16_t> samples;
  for (int i = 0; i < rate * seconds; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<int16_t>(8000 * std::sin(6.283185307 * hz * i / rate)));
  return samples;
}

std::shared_ptr<media::PcmClip> Clip(int rate, int channels, double hz) {
  // Four seconds of tone are made into a 16-bit wave image, so the clip is filled by DecodeWave
  // rather than set directly.
  auto image = media::MakePcmWave(rate, channels, 16, Tone(rate, channels, 4, hz));
  auto clip = std::make_shared<media::PcmClip>();
  media::DecodeWave(image.data(), image.size(), *clip);
  return clip;
}

// A busy piece: four channels of eighth notes with held chords, 8 s long.
std::shared_ptr<media::MidiTimeline> Piece() {
  std::vector<media::MidiEventAt> events;
  const uint32_t programs[] = {0, 48, 33, 73};
  // Program changes come first, at tick 0: status 0xC0 with the channel in the low nibble and the
  // program in the second byte.
  for (uint32_t channel = 0; channel < 4; ++channel) events.push_back({0, 0xC0u | channel | programs[channel] << 8});
  for (uint32_t eighth = 0; eighth < 32; ++eighth)
    for (uint32_t channel = 0; channel < 4; ++channel) {
      // Key in the second byte: channel 1 at eighth 3 gives 48 + 7 + 15 % 12 = 58, so channels sit
      // 7 keys apart and step 5 keys per eighth, wrapping within 12.
      const uint32_t key = (48 + channel * 7 + (eighth * 5) % 12) << 8;
      // Note-on (0x90) with velocity 100 in the third byte, every 240 ticks, which is half the 480
      // division given to MakeMidiStream.
      events.push_back({eighth * 240, 0x90u | channel | key | 100u << 16});
      // The note-off comes 10 ticks before the channel's next note-on.
      events.push_back({eighth * 240 + 230, 0x80u | channel | key});
    }
  events.push_back({32 * 240, 0x02000000});
  auto image = media::MakeMidiStream(480, events);
  auto timeline = std::make_shared<media::MidiTimeline>();
  // LoadMidiStream fills the shared media::state.midi_stream that BuildMidiTimeline reads, so the
  // stream is cleared only after the timeline is built.
  media::LoadMidiStream(image.data(), image.size());
  media::BuildMidiTimeline(media::state.midi_stream, *timeline);
  media::ClearMidiStream();
  return timeline;
}

std::string TrackFile() {
  const std::string path = std::filesystem::temp_directory_path() / "bench_mixer_track02.wav";
  auto image = media::MakePcmWave(44100, 2, 16, Tone(44100, 2, 20, 330.0));
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                              static_cast<std::streamsize>(image.size()));
  return path;
}

struct Outputs {
  bool synth = true, waves = true, track = true;
};

std::unique_ptr<media::Mixer> Playing(const Outputs& outputs) {
  auto mixer = std::make_unique<media::Mixer>();
  if (outputs.synth) {
    auto synth = std::make_unique<media::MidiOutput>();
    // A null mixer makes RenderSeconds skip the benchmark with an error rather than time a partial
    // mix.
    if (!synth->Load(media::ChooseSoundFont(""))) return nullptr;
    mixer->InstallSynth(std::move(synth));
    mixer->PlayMidiTimeline(Piece(), true);
  }
  if (outputs.waves) {
    mixer->PlayClip(media::ClipChannel::kBgm, Clip(22050, 2, 220.0), true);
    mixer->PlayClip(media::ClipChannel::kWave, Clip(11025, 1, 440.0), true);
  }
  if (outputs.track) {
    auto decoder = std::make_unique<media::AudioFileDecoder>();
    if (!decoder->Open(TrackFile())) return nullptr;
    // One second short of the file's length: for the 20 s track, 882000 - 44100 = 837900 frames.
    const uint64_t end = decoder->length_frames() - 44100;
    mixer->PlayTrack(std::move(decoder), end, true);
  }
  return mixer;
}

void RenderSeconds(benchmark::State& state, const Outputs& outputs) {
  auto mixer = Playing(outputs);
  if (!mixer) {
    state.SkipWithError("no soundfont or track file");
    return;
  }
  std::vector<int16_t> out(kDeviceBuffer * 2);
  // Taken after Playing returns, so loading the soundfont, building the piece and writing the
  // track file stay outside the measured CPU time.
  const double cpu_before = ThreadCpuSeconds();
  for (auto _ : state) {
    // One second in device-sized pieces: 43 calls of 1024 frames make 44032, then a 44th call
    // renders the last 68.
    for (int done = 0; done < kSecondFrames; done += kDeviceBuffer)
      mixer->Render(out.data(), std::min(kDeviceBuffer, kSecondFrames - done));
    benchmark::DoNotOptimize(out.data());
  }
  // Each iteration is one second of sound.
  state.counters["core_percent"] = 100.0 * (ThreadCpuSeconds() - cpu_before) / static_cast<double>(state.iterations());
}

// The baseline named in main: one memcpy of 44100 stereo frames, which is 176,400 bytes.
void BM_CopyOneSecond(benchmark::State& state) {
  std::vector<int16_t> from(kSecondFrames * 2, 1), to(kSecondFrames * 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(int16_t));
    benchmark::DoNotOptimize(to.data());
  }
}

void BM_MixEverything(benchmark::State& state) { RenderSeconds(state, {}); }
void BM_MixSynthesizerOnly(benchmark::State& state) { RenderSeconds(state, {true, false, false}); }
void BM_MixAllButSynthesizer(benchmark::State& state) { RenderSeconds(state, {false, true, true}); }

BENCHMARK(BM_CopyOneSecond);
BENCHMARK(BM_MixEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixSynthesizerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixAllButSynthesizer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter("BM_CopyOneSecond", {});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // 1000 * 1024 / 44100 prints as 23.2 ms; %% prints a literal percent sign.
  std::printf("\ncore_percent: CPU time per second of sound as a share of one core (goal: everything <= 3%%).\n"
              "The audio device buffer is %d frames: %.1f ms of latency (goal <= 50 ms).\n",
              kDeviceBuffer, 1000.0 * kDeviceBuffer / kSecondFrames);
  benchmark::Shutdown();
  return 0;
}
