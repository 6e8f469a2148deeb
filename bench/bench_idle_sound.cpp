// What waiting for the music costs with the real host: 5 s of a wait like `sleep -1` (idle
// pumps that look every 10 ms whether the BGM still plays) while a MIDI stream plays through
// the audio device, reported as CPU seconds used by the whole process (every thread, so the
// synthesizer's rendering on the audio thread too) and as a share of one core; and the same
// wait with the mixer not rendered, which is the wait's own cost.
// Run under an X server (xvfb-run -a build/bench/bench_idle_sound).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "media/audio_startup.h"
#include "media/midi_playback.h"
#include "media/midi_stream_file.h"
#include "media/mixer.h"
#include "media/audio_state.h"
#include "media/sound_file_writer.h"
#include "media/state.h"
#include "real_host.h"

namespace {

constexpr int kWaitMs = 5000;
constexpr uint32_t kSoundPollMs = 10;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A looping piece of chords on three channels, 4 s a pass.
std::shared_ptr<media::MidiTimeline> Piece() {
  std::vector<media::MidiEventAt> events;
  for (uint32_t beat = 0; beat < 8; ++beat)
    for (uint32_t channel = 0; channel < 3; ++channel) {
      const uint32_t key = (52 + channel * 4 + beat % 3) << 8;
      events.push_back({beat * 480, 0x90u | channel | key | 90u << 16});
      events.push_back({beat * 480 + 470, 0x80u | channel | key});
    }
  events.push_back({8 * 480, 0x02000000});
  auto image = media::MakeMidiStream(480, events);
  auto timeline = std::make_shared<media::MidiTimeline>();
  media::LoadMidiStream(image.data(), image.size());
  media::BuildMidiTimeline(media::state.midi_stream, *timeline);
  media::ClearMidiStream();
  return timeline;
}

// `pulled`: the audio device renders the mixer (the synthesizer's cost included); otherwise
// the piece stands still and only the wait is measured.
void WaitWhileBgmPlays(benchmark::State& state, bool pulled) {
  media::AudioStartup();
  if (!pulled) host::port().SetAudioSource(nullptr);
  if (!media::EnsureSynth()) {
    state.SkipWithError("no soundfont");
    return;
  }
  media::AudioMixer()->PlayMidiTimeline(Piece(), true);
  for (auto _ : state) {
    const double cpu_before = ProcessCpuSeconds();
    const auto wall_before = std::chrono::steady_clock::now();
    const uint32_t start = host::NowMs();
    while (host::NowMs() - start < kWaitMs && media::MidiPlaying()) host::IdlePump(host::NowMs() + kSoundPollMs);
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
    const double cpu = ProcessCpuSeconds() - cpu_before;
    state.SetIterationTime(wall.count());
    state.counters["cpu_seconds"] = cpu;
    state.counters["core_percent"] = 100.0 * cpu / wall.count();
    state.counters["audio_device"] = host::state.WaveAvailable ? 1 : 0;
  }
  media::AudioShutdown();
}

void BM_WaitWhileBgmPlays(benchmark::State& state) { WaitWhileBgmPlays(state, true); }
void BM_WaitAloneWithoutRendering(benchmark::State& state) { WaitWhileBgmPlays(state, false); }

BENCHMARK(BM_WaitWhileBgmPlays)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WaitAloneWithoutRendering)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RealHost real_host("bench_idle_sound");
  if (!real_host.open()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
