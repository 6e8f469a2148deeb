// Map costs.
// - A full map redraw: 16 x 12 cells (the origin off the cell grid) of base chips, masked
//   chips over backdrop pieces and flag-4 cells, and 32 characters on screen, each with the
//   front cells around it; goal: at most 3x a memcpy of one 640x480 frame (the baseline).
// - One 100 ms tick with 32 characters walking looping move lists and 64 animation entries.
// - With --idle (under an X server: xvfb-run -a build/bench/bench_maps --idle): the real host's
//   CPU share while the player stands on a map with 10 animated characters for 5 s; goal: at
//   most 1 % of a core.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "maps/character_motion.h"
#include "maps/character_sheets.h"
#include "maps/chip_characters.h"
#include "maps/map_drawing.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"
#include "maps/map_walk.h"
#include "maps/maps.h"
#include "maps/state.h"
#include "platform/headless/headless_port.h"
#include "platform/sdl/sdl_port.h"
#include "forwarding_port.h"
#include "ratio_reporter.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/state.h"

namespace {

constexpr int kWidth = 40, kHeight = 30;

gfx::Bitmap Noise(int w, int h, uint32_t seed) {
  gfx::Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set_pixel(x, y, (seed * 2654435761u + static_cast<uint32_t>(x * 31 + y * 17)) & 0xFFFFFF);
  return b;
}

// A 40 x 30 map: every third cell a masked chip over the backdrop, every fifth in front; 32
// characters sharing one sheet, walking a square for ever inside the view.
void BuildMap() {
  maps::Startup();
  maps::MapState& m = maps::state.map_state;
  m.MapName = "BENCH";
  m.MapWidth = kWidth;
  m.MapHeight = kHeight;
  m.MapCells.resize(kWidth * kHeight);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    uint32_t word = maps::kFlagPassable | static_cast<uint32_t>(i % 16);
    if (i % 3 == 0) word |= maps::kMaskedSheetBit | maps::kFlagBackdrop;
    if (i % 5 == 0) word |= maps::kFlagFront | maps::kMaskedSheetBit;
    m.MapCells[i] = word;
  }
  m.AnimCount = 64;
  m.AnimTable.assign(64 * 16, 0);
  m.AnimState.assign(64, 0);
  for (int e = 0; e < 64; ++e) {
    m.AnimTable[e * 16] = 200u << 16 | 1;
    m.AnimTable[e * 16 + 1] = 300u << 16 | 2;
  }
  maps::state.map_pictures.BaseChipSheet = {Noise(320, 80, 1), "BASE"};
  maps::state.map_pictures.MaskedChipSheet = {Noise(320, 160, 2), "MASKED"};
  maps::state.map_pictures.BackdropPicture = {Noise(1600, 1200, 3), "SKY"};
  maps::CharacterSheet& sheet = maps::state.character_sheets.slots[0];
  sheet.UseCount = 32;
  std::strcpy(sheet.Name, "CHR");
  sheet.FramesPerRow = 4;
  sheet.picture = Noise(160, 280, 4);
  sheet.mask = Noise(160, 280, 5);
  maps::CharacterTable& t = maps::state.characters;
  t.CharacterCount = 32;
  for (int i = 0; i < 32; ++i) {
    maps::ChipCharacter& c = t.records[i];
    c = maps::ChipCharacter{};
    c.Id = static_cast<int16_t>(i);
    c.SheetSlot = 0;
    c.CellX = c.PrevCellX = static_cast<int16_t>(2 + i % 8 * 1.5);
    c.CellY = c.PrevCellY = static_cast<int16_t>(2 + i / 8 * 2);
    c.PixelX = static_cast<int16_t>(c.CellX * 40);
    c.PixelY = static_cast<int16_t>(c.CellY * 40);
    c.FrameX = 40;
    c.FrameY = 56;
    const int8_t codes[] = {6, 2, 4, 8, -1};
    std::memcpy(c.MoveCodes, codes, sizeof codes);
    c.MoveLength = sizeof codes;
    c.StartState = maps::kStateMoving;
    c.State = maps::kStatePending;
  }
  t.PendingStart = true;
  maps::StartPass();
}

void BM_Memcpy640x480(benchmark::State& state) {
  std::vector<uint8_t> a(640 * 480 * 3, 1), b(640 * 480 * 3);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}

void BM_FullMapRedraw(benchmark::State& state) {
  BuildMap();
  // Nobody followed: keeping the player in sight would move the view back onto the cell grid
  // (15 x 11 cells) instead of the 16 x 12 cells of an origin between them.
  maps::state.map_state.FollowId = -1;
  gfx::Bitmap target(640, 480);
  for (auto _ : state) {
    maps::DrawMap(30, 20, target);
    benchmark::DoNotOptimize(target.data());
  }
  if (maps::state.map_state.MapViewX % maps::kCellSize == 0 || maps::state.map_state.MapViewY % maps::kCellSize == 0)
    state.SkipWithError("the view lies on the cell grid");
  maps::Shutdown();
}

void BM_TickOf32Walkers(benchmark::State& state) {
  platform::HeadlessPort headless{platform::HeadlessOptions{}};
  host::SetPort(&headless);
  BuildMap();
  for (auto _ : state) benchmark::DoNotOptimize(maps::TimeStep(true));
  maps::Shutdown();
  host::SetPort(nullptr);
}

BENCHMARK(BM_Memcpy640x480);
BENCHMARK(BM_FullMapRedraw);
BENCHMARK(BM_TickOf32Walkers);

// --- idle cost on the real host -----------------------------------------------------------
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The real host, which abandons the walk once `stop_at` has passed.
class TimedPort : public bench::ForwardingPort {
 public:
  TimedPort(std::unique_ptr<host::Port> real, uint32_t stop_at) : ForwardingPort(std::move(real)), stop_at_(stop_at) {}
  void DispatchEvents() override {
    ForwardingPort::DispatchEvents();
    if (NowMs() - stop_at_ < 0x80000000u) tip::state.SceneAbort = true;
  }

 private:
  uint32_t stop_at_;
};

int MeasureIdle() {
  std::unique_ptr<host::Port> real = platform::CreateSdlPort(platform::SdlOptions{});
  if (!real) {
    std::fputs("bench_maps --idle: the real host needs a display (run under xvfb-run)\n", stderr);
    return 1;
  }
  const uint32_t start = real->NowMs();
  TimedPort port(std::move(real), start + 5500);
  host::SetPort(&port);
  host::state.Reset();
  host::state.AppActive = true;
  gfx::Bitmap window(640, 480), view(640, 480);
  host::SetWindowPicture(&window);
  scene::state.WindowCanvas = &window;
  scene::state.SceneView = &view;
  BuildMap();
  for (int i = 1; i < 32; ++i) {  // ten animated characters, the others idle off the map
    maps::ChipCharacter& c = maps::state.characters.records[i];
    c.State = i <= 10 ? maps::kStateAnimating : maps::kStateIdle;
    c.AnimLength = 2;
    c.AnimDuration[0] = c.AnimDuration[1] = 300;
  }
  maps::state.characters.records[0].State = maps::kStateStanding;
  host::WaitMs(500);  // the window is mapped and painted before anything is measured
  const double cpu_before = ProcessCpuSeconds();
  const auto wall_before = std::chrono::steady_clock::now();
  maps::Walk();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_before;
  const double cpu = ProcessCpuSeconds() - cpu_before;
  std::printf("standing on a map with 10 animated characters: %.1f s, %.3f CPU s, %.2f %% of a core (goal <= 1 %%)\n",
              wall.count(), cpu, 100.0 * cpu / wall.count());
  maps::Shutdown();
  scene::state.SceneView = scene::state.WindowCanvas = nullptr;
  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--idle") return MeasureIdle();
  return bench::RunWithRatios(argc, argv, "BM_Memcpy640x480", {{"BM_FullMapRedraw", 3}});
}
