#pragma once
// The game window's life: creation, first paint, the boot sequence, closing and destruction,
// and the routing of its keyboard and mouse events into the game.
#include <string>

#include "host/window.h"

namespace app {

struct WindowSettings {
  std::string program_dir;
  bool debug = false;  // the first argument was "Debug"
  std::string title;
  int full_screen = -1;  // from the command line: 1 full screen, 0 windowed, -1 the settings decide
};

void FormCreate(const WindowSettings& settings);
void FormShow();
void FormPaint();
void FormClose();
void FormDestroy();

// The application's idle handler: runs the boot sequence once the first paint has happened.
// Answers true when it has nothing more to do.
bool BootSequence();

// The window was closed: the program may end.
bool WindowClosed();

void FormKeyDown(int key);
void FormKeyUp(int key);
void FormMouseDown(host::MouseButton button, int x, int y);
void FormMouseUp(host::MouseButton button, int x, int y);
void FormMouseMove(int x, int y);
void PanelVideoMouseUp(host::MouseButton button, int x, int y);

}  // namespace app
