#pragma once

namespace app {

// The program entry: command line, single-instance guard, start-up, the game, shutdown.
// Answers the process exit status.
int RunProgram(int argc, char** argv);

}  // namespace app
