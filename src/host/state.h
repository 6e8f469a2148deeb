#pragma once
// The host's state in one block: the library flags of the display and system services, the
// display mode, whether a modal window is open, the key the main window holds back, and per
// topic the timers, the key table, the joystick, the random generators, the debug console, the
// menu bar, the shell windows and the video panel.
// The program resets it before anything starts; each part is written by the code that owns it.
#include <cstdint>
#include <string>
#include <vector>

#include "host/debug_sink.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/menu.h"
#include "host/random.h"
#include "host/shell_windows.h"
#include "host/timing.h"
#include "host/video_panel.h"

namespace host {

struct State {
  bool AppActive = true;
  bool MenuBarShown = true;
  bool DisplaySwitchAllowed = true;
  bool QuitRequested = false;
  int32_t SkipMode = 0;
  bool CdAudioAvailable = false;
  bool MidiAvailable = false;
  bool WaveAvailable = false;
  bool JoystickAvailable = false;
  std::string ProgramDir;  // the game directory, with a trailing '/'
  std::string MediaRoot;   // the second root, empty when none, with a trailing '/' otherwise
  int32_t LastSwitchMode = 1;
  int32_t SavedBounds[4] = {0, 0, 0, 0};  // left, top, width, height before full screen
  std::string SaveDir;        // where the FLAG files go, with a trailing '/'
  bool SaveDirGiven = false;  // named on the command line: FLAG files are read only from there
  std::string SoundFont;      // GM soundfont for MIDI; empty: the system's default
  int32_t DisplayMode = 0;    // -1 full screen forced, 0 windowed, 1 full screen
  bool ModalOpen = false;
  uint16_t PendingKey = 0;    // the key whose press the main window saw last
  bool FatalErrorShown = false;  // an error box that ends the game was shown
  TimingState timing;
  KeyboardState keyboard;
  JoystickState joystick;
  uint32_t RandomStates[kRandomGeneratorCount] = {};
  DebugState debug;
  std::vector<MenuItem> menu_bar;  // the top-level items of the main window's menu bar
  ShellWindowsState shell_windows;
  VideoPanel video_panel;

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace host
