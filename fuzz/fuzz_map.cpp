// Arbitrary bytes as a .MAP file: the parser checks every size against the bytes present, and a
// file it accepts is loaded with the fuzz game's chip sheets, drawn at a few scroll positions
// and animated, reading cells inside and outside the map.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "maps/map_drawing.h"
#include "maps/map_file.h"
#include "maps/maps.h"
#include "media/resources.h"
#include "platform/headless/headless_port.h"

namespace {
platform::HeadlessPort headless_port{platform::HeadlessOptions{}};
std::string game_dir;
std::unique_ptr<gfx::Bitmap> target;
}  // namespace

// A scratch copy of the fuzz game's pictures, where each input becomes DATA/FUZZ.MAP.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fuzz-map-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  game_dir = std::string(pattern) + "/";
  const std::string data = game_dir + "DATA/";
  if (std::system(("mkdir -p " + data + " && cp " TIP_FUZZ_GAME_DIR "DATA/SHEET.BMP " + data + " && cp " +
                   TIP_FUZZ_GAME_DIR "GRPH/BG001.BMP " + data).c_str()) != 0)
    std::abort();
  target = std::make_unique<gfx::Bitmap>(640, 480);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  maps::MapFile parsed;
  if (!maps::ParseMapFile(data, size, parsed).empty()) return 0;
  host::SetPort(&headless_port);
  host::state.Reset();
  host::state.ProgramDir = game_dir;
  media::ResourcesStartup();
  std::ofstream(game_dir + "DATA/FUZZ.MAP", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  maps::Startup();
  if (maps::LoadMap("FUZZ")) {
    for (int32_t at : {0, 37, 40 * 7, -5, 1 << 20}) maps::DrawMap(at, at / 2, *target);
    maps::AnimationTick(150);
    maps::DrawMap(0, 0, *target);
    for (int xy : {-1, 0, 1, parsed.width - 1, parsed.width, 1 << 30}) (void)maps::ReadCell(xy, xy);
  }
  maps::Shutdown();
  media::ResourcesShutdown();
  return 0;
}
