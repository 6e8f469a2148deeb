/*
 * Defines the shell's one State; Reset restores each part's default.
 */
#include "app/state.h"

namespace app {

State state;

void State::Reset() {
  main_window = MainWindowState{};
  application_title.clear();
  volumes = Volumes{};
  pad.Reset();
  version = VersionState{};
}

}  // namespace app
