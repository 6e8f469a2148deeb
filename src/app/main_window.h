#pragma once
// The game window's life: creation, first paint, the boot sequence, closing and destruction,
// and the routing of its keyboard and mouse events into the game.
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "host/window.h"

namespace app {

struct WindowSettings {
  std::string program_dir;
  bool debug = false;  // the first argument was "Debug"
  std::string title;
  int full_screen = -1;  // from the command line: 1 full screen, 0 windowed, -1 the settings decide
};

// --fullscreen or --windowed holds for one run: the record's own choice is written back at the
// end unless the player chose a mode from the menu meanwhile.
struct ModeOption {
  bool given = false;
  uint8_t recorded = 0, wanted = 0;
};

struct MainWindowState {
  std::unique_ptr<gfx::Bitmap> window_bitmap;  // the game window's picture
  bool first_show = true;
  bool first_paint = true;
  bool debug_requested = false;
  bool window_closed = false;
  ModeOption mode_option;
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
