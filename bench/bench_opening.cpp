// Building the opening sequence's thirteen zoom frames of a 640x480 logo: all of them are made
// before the animation starts, so their total must stay well below the first zoom step
// (goal: under 100 ms in all). Reported per frame against a memcpy of one frame's bytes; the
// table's time per iteration is the total for the thirteen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "game/opening.h"
#include "gfx/bitmap.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

gfx::Bitmap Logo() {
  gfx::Bitmap logo(kWidth, kHeight, gfx::PixelFormat::Rgb24);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) logo.set_pixel(x, y, static_cast<uint32_t>((x * 5 + y * 3) * 2654435761u) & 0xFFFFFF);
  return logo;
}

void BM_Memcpy(benchmark::State& state) {
  gfx::Bitmap source = Logo(), target(kWidth, kHeight, gfx::PixelFormat::Rgb24);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.byte_size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy);

void BM_OpeningFrames(benchmark::State& state) {
  const gfx::Bitmap logo = Logo();
  auto frames = std::make_unique<game::OpeningFrames>();
  for (auto _ : state) {
    game::BuildOpeningFrames(logo, *frames);
    benchmark::DoNotOptimize((*frames)[0].data());
  }
  state.counters["frames"] = game::kOpeningFrames;
}
BENCHMARK(BM_OpeningFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, "BM_Memcpy", {}); }
