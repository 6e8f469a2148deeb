// tiptool check GAME_DIR: every finding as "FILE:LINE: message" on standard output.
#include <cstdio>

#include "commands.h"
#include "script_check.h"

namespace tiptool {

// Help exits with 0. Otherwise the status is 1 either for an error or for any finding at all, so a
// script can test the status alone.
int RunCheck(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs("Usage: tiptool check GAME_DIR\n"
               "Reads every script of the game as the engine does and lists, as FILE:LINE: message,\n"
               "syntax errors, jump targets that no script defines, duplicate labels, and pictures,\n"
               "sounds, maps and videos named by literal names that the game does not hold.\n"
               "Exit status: 0 clean, 1 findings or error.\n",
               stdout);
    return 0;
  }
  if (args.size() != 1 || args[0].empty()) return Fail("check takes one game directory");
  std::string game_dir = args[0];
  // Adding the slash lets "game" and "game/" pass the same string to CheckGame.
  if (game_dir.back() != '/') game_dir += '/';
  std::string error;
  const std::vector<Finding> findings = CheckGame(game_dir, error);
  // An error stops before any finding is printed, so the output never mixes a partial list with a
  // failure.
  if (!error.empty()) return Fail(error);
  for (const Finding& finding : findings)
    std::printf("%s:%d: %s\n", finding.file.c_str(), finding.line, finding.message.c_str());
  return findings.empty() ? 0 : 1;
}

}  // namespace tiptool
