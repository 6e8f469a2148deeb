#include "host/library.h"

#include "gfx/bitmap.h"
#include "host/display.h"
#include "host/joystick.h"
#include "host/shared_state.h"

namespace host {

void LibraryStartup(const char* program_dir) {
  lib.ProgramDir = program_dir ? program_dir : "";
  if (!lib.ProgramDir.empty() && lib.ProgramDir.back() != '/') lib.ProgramDir += '/';
  switch (DeviceCaps(kCapBitsPerPixel)) {
    case 15: gfx::KeyColourMask = 0x070707; break;
    case 16: gfx::KeyColourMask = 0x070307; break;
    default: gfx::KeyColourMask = 0; break;
  }
  lib.CdAudioAvailable = false;
  lib.MidiAvailable = false;
  ResetJoystick();
  lib.JoystickAvailable = DetectJoystick();
}

void LibraryShutdown() { SetScreenSize(0, 0); }

}  // namespace host
