/*
 * Records the program directory, clears CD and MIDI availability, and detects a joystick after
 * resetting its masks to the defaults.
 */
#include "host/library.h"

#include "host/display.h"
#include "host/joystick.h"
#include "host/state.h"

namespace host {

void LibraryStartup(const char* program_dir) {
  state.ProgramDir = program_dir ? program_dir : "";
  if (!state.ProgramDir.empty() && state.ProgramDir.back() != '/') state.ProgramDir += '/';
  state.CdAudioAvailable = false;
  state.MidiAvailable = false;
  ResetJoystick();
  state.JoystickAvailable = DetectJoystick();
}

void LibraryShutdown() { SetScreenSize(0, 0); }

}  // namespace host
