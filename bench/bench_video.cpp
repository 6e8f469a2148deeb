// One video frame as the player makes it: decoding a 320x240 MS Video 1 or Cinepak picture,
// stretching it to the whole 640x480 window and compositing it over the window picture, as a
// multiple of a memcpy of one 640x480 frame (goal: at most 8 times).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "media/video_decoder.h"
#include "platform/common/presented_picture.h"
#include "ratio_reporter.h"
#include "video_sample.h"

namespace {

constexpr int kFrames = 30;
constexpr size_t kFrameBytes = 640 * 480 * 3;

std::string SamplePath(const std::string& codec) { return "/tmp/tipengine_bench_" + codec + ".avi"; }

void BM_Memcpy640x480(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 0x5A), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

// Decode, stretch and composite, frame after frame, the file opened again at its end.
void DecodeScaleComposite(benchmark::State& state, const std::string& codec, int width = 640, int height = 480) {
  const std::string path = SamplePath(codec);
  auto decoder = std::make_unique<media::VideoDecoder>();
  std::string error;
  auto open = [&] {
    decoder = std::make_unique<media::VideoDecoder>();
    bool opened = decoder->Open(path, error);
    return opened;
  };
  if (!open()) {
    state.SkipWithError(error.c_str());
    return;
  }
  gfx::Bitmap window(640, 480), presented(640, 480);
  media::VideoFrame frame;
  for (auto _ : state) {
    if (decoder->NextFrame(frame) != media::VideoDecoder::Step::Frame) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
      decoder->NextFrame(frame);
    }
    if (width < 640) std::memcpy(presented.data(), window.data(), presented.byte_size());
    platform::CompositePanel(frame.picture, 0, 0, width, height, presented);
    benchmark::DoNotOptimize(presented.data());
  }
}

void BM_MsVideo1Frame(benchmark::State& state) { DecodeScaleComposite(state, "msvideo1"); }
void BM_CinepakFrame(benchmark::State& state) { DecodeScaleComposite(state, "cinepak"); }

BENCHMARK(BM_Memcpy640x480);
BENCHMARK(BM_MsVideo1Frame);
BENCHMARK(BM_CinepakFrame);
void BM_MsVideo1OwnSize(benchmark::State& state) { DecodeScaleComposite(state, "msvideo1", 320, 240); }
BENCHMARK(BM_MsVideo1OwnSize);

}  // namespace

int main(int argc, char** argv) {
  for (const char* codec : {"msvideo1", "cinepak"}) {
    std::string error;
    if (!bench::WriteSampleVideo(SamplePath(codec), codec, kFrames, error)) {
      std::fprintf(stderr, "bench_video: %s\n", error.c_str());
      return 1;
    }
  }
  return bench::RunWithRatios(argc, argv, "BM_Memcpy640x480", {{"BM_MsVideo1Frame", 8}, {"BM_CinepakFrame", 8}});
}
