// tiptool map: what a map file holds, and the whole map drawn as one picture.
#include <cstdio>
#include <string>

#include "commands.h"
#include "gfx/bitmap.h"
#include "host/state.h"
#include "maps/map_drawing.h"
#include "maps/map_file.h"
#include "maps/map_state.h"
#include "maps/maps.h"
#include "media/resources.h"
#include "picture_files.h"
#include "tool_files.h"

namespace tiptool {

namespace {

const char kUsage[] =
    "Usage: tiptool map info FILE.MAP\n"
    "       tiptool map render GAME_DIR NAME OUTPUT.png|OUTPUT.bmp\n"
    "\n"
    "info prints the map's size in cells, its chip sheets and backdrop, the number of\n"
    "animation entries and every cell that carries an event number.\n"
    "render draws the whole map NAME (DATA\\NAME.MAP of the game) with its sheets and backdrop,\n"
    "animations at their first frame and without characters.\n";

// Empty sheet or backdrop names print as "(none)", as the demo map's backdrop shows.
std::string NameOrNone(const std::string& name) { return name.empty() ? "(none)" : name; }

int Info(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::string error;
  // The whole file is read into memory. A parse failure is reported with the path in front of the
  // parser's reason.
  if (!ReadFileBytes(path, bytes, error)) return Fail(error);
  maps::MapFile file;
  if (std::string why = maps::ParseMapFile(bytes.data(), bytes.size(), file); !why.empty())
    return Fail(path + ": " + why);
  const maps::BackdropParams& b = file.backdrop_params;
  std::printf("size: %d x %d cells\n", file.width, file.height);
  std::printf("base chips: %s\nmasked chips: %s\n", NameOrNone(file.base_sheet).c_str(),
              NameOrNone(file.masked_sheet).c_str());
  std::printf("backdrop: %s", NameOrNone(file.backdrop).c_str());
  // Offsets and scale fractions are printed only when a backdrop is named.
  if (!file.backdrop.empty())
    std::printf(" (x: offset %d, scale %d/%d; y: offset %d, scale %d/%d)", b.offset_x, b.numerator_x,
                b.denominator_x, b.offset_y, b.numerator_y, b.denominator_y);
  std::printf("\nanimation entries: %d\n", file.anim_count);
  std::printf("event cells:\n");
  // Cells are stored row by row, so cell (x, y) is at y * width + x. For example, (4, 3) on a
  // 24-wide map is word 76. The index is widened to size_t before multiplying, and the scan order
  // lists events by row, then column.
  for (int y = 0; y < file.height; ++y)
    for (int x = 0; x < file.width; ++x) {
      const uint32_t word = file.cells[static_cast<size_t>(y) * file.width + x];
      // A cell with the passable flag is reported as "entered", any other cell as "bumped".
      if (maps::EventOfCell(word) != 0)
        std::printf("  (%d, %d) event %d, %s\n", x, y, maps::EventOfCell(word),
                    (word & maps::kFlagPassable) ? "entered" : "bumped");
    }
  return 0;
}

int Render(const std::string& game_dir, const std::string& name, const std::string& output) {
  // The engine's resource lookup works from ProgramDir, so a trailing slash is added, and an empty
  // directory stays empty.
  host::state.ProgramDir = game_dir.empty() || game_dir.back() == '/' ? game_dir : game_dir + "/";
  media::ResourcesStartup();
  maps::Startup();
  const bool loaded = maps::LoadMap(name);
  gfx::Bitmap picture;
  const bool drawn = loaded && maps::DrawWholeMap(picture);
  // The map module is shut down before either result is checked, so it is stopped on every path.
  // The two checks keep a load failure apart from a map too large to draw.
  maps::Shutdown();
  if (!loaded) return Fail("cannot read the map " + name + " or one of its pictures in " + game_dir);
  if (!drawn) return Fail("the map " + name + " is too large for one picture");
  std::string error;
  if (!WritePictureFile(output, picture, error)) return Fail(error);
  return 0;
}

}  // namespace

int RunMap(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.empty()) return Fail("map needs a command: info or render; try tiptool map --help");
  // A known command with the wrong number of words gets its own message rather than "unknown map
  // command".
  if (args[0] == "info" && args.size() == 2) return Info(args[1]);
  if (args[0] == "render" && args.size() == 4) return Render(args[1], args[2], args[3]);
  if (args[0] == "info" || args[0] == "render") return Fail("wrong arguments for map " + args[0] + "; try tiptool map --help");
  return Fail("unknown map command \"" + args[0] + "\"; try tiptool map --help");
}

}  // namespace tiptool
