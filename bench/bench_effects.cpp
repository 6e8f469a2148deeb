// Per-frame compute cost of the transition effects at 640x480 (frames unpaced, time 0), each
// against a memcpy of one frame's bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/effects.h"
#include "gfx/fades.h"
#include "gfx/wipes.h"
#include "host/port.h"
#include "host/window.h"
#include "platform/headless/headless_port.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

gfx::Bitmap Gradient(uint32_t seed) {
  gfx::Bitmap picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      picture.set_pixel(x, y, (static_cast<uint32_t>(x * 3 + y) * seed) & 0xFFFFFF);
  return picture;
}

// Runs an effect from the window's picture to a new one on the headless host, again and
// again; `frames` is how many frames one run draws.
void RunEffect(benchmark::State& state, int frames,
               const std::function<void(gfx::Bitmap*, gfx::Canvas*)>& effect) {
  platform::HeadlessPort port({});
  host::SetPort(&port);
  gfx::Bitmap window = Gradient(7), picture = Gradient(13);
  host::SetWindowPicture(&window);
  for (auto _ : state) {
    effect(&picture, &window.canvas());
    benchmark::DoNotOptimize(window.data());
  }
  state.counters["frames"] = frames;
  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
}

void BM_Memcpy(benchmark::State& state) {
  gfx::Bitmap source = Gradient(3), target(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.byte_size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy);

void BM_CrossFade(benchmark::State& state) {
  RunEffect(state, 16, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::CrossFade(4, 0, p, c); });
}
BENCHMARK(BM_CrossFade);

void BM_FadeWithColour(benchmark::State& state) {
  RunEffect(state, 16, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::FadeWithColour(1, 4, 0, 0, p, c); });
}
BENCHMARK(BM_FadeWithColour);

void BM_Dissolve(benchmark::State& state) {
  RunEffect(state, 8, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::Dissolve(3, 0, p, c); });
}
BENCHMARK(BM_Dissolve);

void BM_IrisWipe(benchmark::State& state) {
  // Steps of 53 around the centre cover 640 x 480 in 8 frames.
  RunEffect(state, 8, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::IrisWipe(53, 53, 0, p, c, 320, 240); });
}
BENCHMARK(BM_IrisWipe);

void BM_ClockWipe(benchmark::State& state) {
  RunEffect(state, 8, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::ClockWipe(0, 0, p, c); });
}
BENCHMARK(BM_ClockWipe);

void BM_ZoomIn(benchmark::State& state) {
  RunEffect(state, 8, [](gfx::Bitmap* p, gfx::Canvas* c) { gfx::ZoomIn(8, 0, p, c, 320, 240, 0, 0); });
}
BENCHMARK(BM_ZoomIn);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, "BM_Memcpy",
                              {{"BM_CrossFade", 4}, {"BM_FadeWithColour", 4}, {"BM_Dissolve", 4}});
}
