#include "host/library.h"

#include "host/display.h"
#include "host/joystick.h"
#include "host/shared_state.h"

namespace host {

void LibraryStartup(const char* program_dir) {
  lib.ProgramDir = program_dir ? program_dir : "";
  if (!lib.ProgramDir.empty() && lib.ProgramDir.back() != '/') lib.ProgramDir += '/';
  lib.CdAudioAvailable = false;
  lib.MidiAvailable = false;
  ResetJoystick();
  lib.JoystickAvailable = DetectJoystick();
}

void LibraryShutdown() { SetScreenSize(0, 0); }

}  // namespace host
