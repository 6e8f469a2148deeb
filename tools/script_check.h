#pragma once
// The script checker: reads every script of a game as the engine does and lists what would stop
// the game or fail at run time, without running anything.
#include <string>
#include <vector>

namespace tiptool {

struct Finding {
  std::string file;  // as found under the game directory: "DATA/main.tip", "DATA.PBX/MAIN.TIP"
  int line = 0;      // physical line, from 1
  std::string message;  // UTF-8
};

// Checks the game in `game_dir` (with a trailing '/'). `error` is set when the game cannot be
// checked at all (no scripts).
std::vector<Finding> CheckGame(const std::string& game_dir, std::string& error);

}  // namespace tiptool
