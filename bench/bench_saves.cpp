// Saving and loading a large map save, and opening the slot screen.
// - A map save with 32 characters and a 100x100 changed map: the body built from the map state,
//   the flag file and the slot written (each to a temporary file, fsync, rename), and the slot
//   read back and taken apart. (Capturing the state is a copy; restoring it reads the map file
//   and the sheets again, which is the map loader's cost and not measured here.) Goal: no
//   visible pause, under 20 ms each. The baseline is writing the same bytes to one file with one
//   fsync and rename, the least any safe save can cost.
// - The slot screen's opening with 14 used slots and the screen's pictures (from the built demo
//   game), cancelled at its first look at the input. Goal: under 50 ms.
// Times are wall-clock (fsync waits for the disk); the summary gives each as a multiple of the
// baseline and in milliseconds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/save_file.h"
#include "game/save_load.h"
#include "game/slot_files.h"
#include "game/slot_screen.h"
#include "game/state.h"
#include "gfx/bitmap.h"
#include "gfx/startup.h"
#include "host/port.h"
#include "host/state.h"
#include "media/resources.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "support/stub_port.h"

namespace {

constexpr int kSlot = 7;

// A clock that moves 1 ms per idle wait and a player who cancels whatever screen is up.
class CancellingPort : public test_support::StubPort {
 public:
  void DispatchEvents() override { player::state.Input.WaitCancel = 1; }
};

game::SaveBodyData LargeMapSave() {
  game::SaveBodyData data;
  data.variables.assign(2048, 0x5A);
  maps::MapSaveState map;
  map.MapName = "mpyf102a";
  map.MapCells.assign(100 * 100, 0x80000011u);
  map.Records.resize(maps::kMaxCharacters);
  for (auto& record : map.Records) record.fill(0x22);
  for (int i = 0; i < maps::kMaxGroup; ++i) map.Group.push_back(i + 1);
  map.SheetUseCounts[0] = maps::kMaxCharacters;
  data.map = std::move(map);
  return data;
}

void SaveLargeMap(const game::SaveBodyData& data) {
  game::BuildSaveHeader({0, "mpyf102a", "", "", ""}, game::state.SaveHeader);
  game::state.SaveBody.bytes = game::BuildSaveBody(data);
  game::state.SaveBody.recorded_size = static_cast<uint32_t>(game::state.SaveBody.bytes.size());
  if (!game::TransferSlot(0, game::SlotMode::Write) || !game::TransferSlot(kSlot, game::SlotMode::Write))
    std::abort();
}

void BM_PlainWriteFsync(benchmark::State& state) {
  const game::SaveBodyData data = LargeMapSave();
  const std::vector<uint8_t> bytes = game::BuildSaveBody(data);
  const std::string path = host::state.SaveDir + "PLAIN", temp = path + ".tmp";
  for (auto _ : state) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
      std::abort();
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
  }
}

void BM_MapSaveWrite(benchmark::State& state) {
  const game::SaveBodyData data = LargeMapSave();
  for (auto _ : state) SaveLargeMap(data);
}

void BM_MapSaveLoad(benchmark::State& state) {
  SaveLargeMap(LargeMapSave());
  game::SaveBodyData parsed;
  for (auto _ : state) {
    if (!game::TransferSlot(kSlot, game::SlotMode::Read) ||
        game::ParseSaveBody(game::state.SaveBody.bytes.data(), game::state.SaveBody.bytes.size(), true, 2048, parsed) !=
            game::BodyProblem::Ok)
      std::abort();
  }
}

void BM_SlotScreenOpen(benchmark::State& state) {
  game::BuildSaveHeader({0, "", "msadv03b", "next", "place"}, game::state.SaveHeader);
  game::state.SaveBody.bytes = game::BuildSaveBody({std::vector<uint8_t>(64, 1), std::nullopt});
  game::state.SaveBody.recorded_size = static_cast<uint32_t>(game::state.SaveBody.bytes.size());
  for (int slot = 1; slot <= game::kSlotRows; ++slot) game::TransferSlot(slot, game::SlotMode::Write);
  for (auto _ : state) game::SlotScreen(game::SlotScreenMode::Load);
}

BENCHMARK(BM_PlainWriteFsync)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapSaveWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapSaveLoad)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotScreenOpen)->UseRealTime()->Unit(benchmark::kMillisecond);

// The console table, then each wall time as a multiple of the baseline and against its goal.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
        seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double base = seconds_["BM_PlainWriteFsync/real_time"];
    if (base <= 0) return;
    const std::map<std::string, double> goals_ms = {{"BM_MapSaveWrite/real_time", 20},
                                                    {"BM_MapSaveLoad/real_time", 20},
                                                    {"BM_SlotScreenOpen/real_time", 50}};
    std::printf("\nWall time per operation, as a multiple of one plain write + fsync (%.2f ms):\n", base * 1e3);
    for (const auto& [name, goal] : goals_ms) {
      const double ms = seconds_[name] * 1e3;
      std::printf("  %-30s %7.2fx  %7.2f ms  (goal < %.0f ms: %s)\n", name.c_str(), seconds_[name] / base, ms, goal,
                  ms < goal ? "met" : "NOT met");
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (!gfx::Startup(error)) {
    std::fprintf(stderr, "bench_saves: %s\n", error.c_str());
    return 1;
  }
  CancellingPort port;
  host::SetPort(&port);
  char dir[] = "/var/tmp/bench-saves-XXXXXX";
  if (!::mkdtemp(dir)) return 1;
  host::state.SaveDir = std::string(dir) + "/";
  host::state.SaveDirGiven = true;
  gfx::Bitmap window(640, 480, gfx::PixelFormat::Rgb24);
  engine::Startup({TIP_DEMO_GAME_DIR "/", &window});
  scene::state.ShownPicture = scene::state.SceneView;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  engine::Shutdown();
  std::filesystem::remove_all(dir);
  gfx::Shutdown();
  return 0;
}
