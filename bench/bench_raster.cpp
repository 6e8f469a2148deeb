// Per-frame costs of the raster library at 640x480 against a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "gfx/shading.h"
#include "gfx/startup.h"
#include "gfx/text.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
// Sprite paints these colours in stripes; DrawKeyed gets kKey as its key, and BlitKeyShade gets
// both as key and shadow.
constexpr uint32_t kKey = 0x00FF00, kShadow = 0xFF00FF;

// A picture with stripes of the key and shadow colours among ordinary pixels.
gfx::Bitmap Sprite() {
  gfx::Bitmap sprite(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Diagonal 16-pixel bands cycle through four kinds, so about a quarter of the pixels are
      // key, a quarter shadow and half ordinary; at (20, 40) the band is (1 + 2) % 4 = 3, giving
      // 0x102030 since x % 5 is 0.
      const int band = (x / 16 + y / 16) % 4;
      sprite.set_pixel(x, y, band == 0 ? kKey : band == 1 ? kShadow : 0x102030u * (x % 5 + 1));
    }
  return sprite;
}

// The baseline RunWithRatios divides by: a raw copy of one frame's bytes, with ClobberMemory so
// each iteration's copy counts as written memory.
void BM_Memcpy(benchmark::State& state) {
  gfx::Bitmap source(kWidth, kHeight), target(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.byte_size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy);

void BM_CopyBitmap(benchmark::State& state) {
  gfx::Bitmap source = Sprite(), target(kWidth, kHeight);
  for (auto _ : state) {
    gfx::CopyBitmap(&source, &target);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_CopyBitmap);

void BM_ShadeArea(benchmark::State& state) {
  gfx::Bitmap picture = Sprite();
  int percent = 50;
  for (auto _ : state) {
    gfx::ShadeArea(&picture, percent, 0, 0, kWidth, kHeight);
    percent = percent == 50 ? 150 : 50;  // alternate darkening and lightening
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_ShadeArea);

void BM_DrawKeyed(benchmark::State& state) {
  gfx::Bitmap sprite = Sprite(), target(kWidth, kHeight);
  for (auto _ : state) {
    gfx::DrawKeyed(&sprite, &target.canvas(), kKey, 0, 0);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_DrawKeyed);

void BM_BlitKeyShade(benchmark::State& state) {
  gfx::Bitmap sprite = Sprite(), target = Sprite();
  for (auto _ : state) {
    gfx::BlitKeyShade(&sprite, &target, 0, 0, kKey, kShadow, 60);
    benchmark::DoNotOptimize(target.data());
  }
}
BENCHMARK(BM_BlitKeyShade);

// Ten full lines of 40 full-width characters in bold with a shadow, as a message page draws.
void BM_TextPage(benchmark::State& state) {
  std::string error;
  // DrawText needs the font system started; if Startup fails, the benchmark is skipped with its
  // error text.
  if (!gfx::Startup(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  gfx::Bitmap page = Sprite();
  gfx::SetTextFont(&page.canvas(), 16, 0xFFFFFF);
  page.canvas().font.bold = true;
  // 今日 は晴 れ。 テス, repeated to 40 characters.
  const char* pairs[] = {"\x8D\xA1\x93\xFA", "\x82\xCD\x90\xB0", "\x82\xEA\x81\x42", "\x83\x65\x83\x58"};
  std::string line;
  // Twenty appends of four bytes make 80 bytes per line.
  for (int i = 0; i < 20; ++i) line += pairs[i % 4];
  for (auto _ : state) {
    for (int row = 0; row < 10; ++row) {
      // Each row draws its shadow first, 2 pixels right and 1 down in dark grey, then the white
      // text over it; rows are 17 pixels apart from y = 300, so the last row is at 453.
      page.canvas().font.colour = 0x3F3F3F;
      gfx::DrawText(&page.canvas(), 2, 300 + row * 17 + 1, line);
      page.canvas().font.colour = 0xFFFFFF;
      gfx::DrawText(&page.canvas(), 0, 300 + row * 17, line);
    }
    benchmark::DoNotOptimize(page.data());
  }
  // Reached only when Startup succeeded, and only after timing ends.
  gfx::Shutdown();
}
BENCHMARK(BM_TextPage);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, "BM_Memcpy",
                              {{"BM_CopyBitmap", 3}, {"BM_DrawKeyed", 3}, {"BM_BlitKeyShade", 3}});
}
