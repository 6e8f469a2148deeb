#pragma once
// State words shared across the engine: the library state block and the shell's flow control.
// Every subsystem reads these; each word is written by the code that owns it.
#include <cstdint>
#include <string>

namespace host {

// The library state block of the display and system services.
struct LibraryState {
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
  std::string SaveDir;    // where the FLAG files go, with a trailing '/'
  bool SaveDirGiven = false;  // named on the command line: FLAG files are read only from there
  std::string SoundFont;  // GM soundfont for MIDI; empty: the system's default
};

// The application shell's words that other subsystems read or write.
struct ShellState {
  int32_t BootState = 0;    // 0 created, 1 painted, 2 boot, 9 opening, 10 game
  int32_t DisplayMode = 0;  // -1 full screen forced, 0 windowed, 1 full screen
  bool ModalOpen = false;
  bool SceneAbort = false;
  bool SystemScreenOpen = false;
  bool SaveAllowed = false;
  int32_t NextGameMode = 0;  // 0 map, 1 save, 2 load, 4 resume, 8 next scene, 9 title
  std::string NextScript;    // up to 8 characters; empty means the resident script
  std::string NextLabel;     // up to 32 characters; empty means nothing more to run
  bool InSceneScript = false;
  std::string ResidentName = "main";
  uint16_t PendingKey = 0;
};

extern LibraryState lib;
extern ShellState shell;

// Resets both blocks to their initial values (engine start-up, and between tests).
void ResetSharedState();

}  // namespace host
