#pragma once
// The program shell's state in one block: the main window's picture and start-up flags, the
// application title, the volume levels, the move-cursor pad and the version dialog. FormCreate
// resets it before the engine starts.
#include <string>

#include "app/main_window.h"
#include "app/pad_window.h"
#include "app/version_dialog.h"
#include "app/volume_window.h"

namespace app {

struct State {
  MainWindowState main_window;
  std::string application_title;  // Shift-JIS; the version dialog shows it
  Volumes volumes;                // the levels applied to the sound output
  PadState pad;
  VersionState version;

  void Reset();
};

extern State state;

}  // namespace app
