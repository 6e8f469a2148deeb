// tiptool: PBX archives, XL24 pictures, maps and a script checker for game preservers, translators
// and for making game data.
#include <cstdio>
#include <string>

#include "commands.h"

namespace tiptool {

// Returns exit status 1, so callers can write `return Fail(...)` directly.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tiptool: error: %s\n", message.c_str());
  return 1;
}

// Any argument counts, even after others, but only an exact "--help" or "-h" matches.
bool WantsHelp(const Args& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

}  // namespace tiptool

namespace {

// The usage text goes to stderr with status 1 when no argument is given, and to stdout with status
// 0 when it is asked for.
const char kUsage[] =
    "Usage: tiptool GROUP COMMAND [ARGUMENTS]\n"
    "\n"
    "  pbx list ARCHIVE                      list an archive's members\n"
    "  pbx extract ARCHIVE [-o DIR] [NAME...] write members to files\n"
    "  pbx pack ARCHIVE FILE...              make an archive of files, in the given order\n"
    "  xl24 decode INPUT.XL24 OUTPUT         XL24 picture to OUTPUT.bmp or OUTPUT.png\n"
    "  xl24 encode INPUT OUTPUT.XL24         BMP or PNG picture to XL24\n"
    "  check GAME_DIR                        check every script of a game: syntax, jump\n"
    "                                        targets, duplicate labels, named resources\n"
    "  map info FILE.MAP                     a map's size, sheets, backdrop, animations, events\n"
    "  map render GAME_DIR NAME OUTPUT       the whole map as one picture (.png or .bmp)\n"
    "\n"
    "Every group and command takes --help. Exit status: 0 done (check: no findings), 1 error or findings.\n";

}  // namespace

int main(int argc, char** argv) {
  // argv[0], the program name, is left out.
  tiptool::Args args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Each group handler receives its command word and that command's arguments, without the group
  // word.
  tiptool::Args rest(args.begin() + 1, args.end());
  if (args[0] == "pbx") return tiptool::RunPbx(rest);
  if (args[0] == "xl24") return tiptool::RunXl24(rest);
  if (args[0] == "check") return tiptool::RunCheck(rest);
  if (args[0] == "map") return tiptool::RunMap(rest);
  // Group names match exactly, so "PBX" falls through to this error.
  return tiptool::Fail("unknown group \"" + args[0] + "\"; try tiptool --help");
}
