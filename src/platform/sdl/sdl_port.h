#pragma once
// The real host: an SDL2 window, its events, the audio device, joysticks and message boxes.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "host/port.h"

namespace platform {

// One hand-over of the game window to the display, on the steady clock. A frame drawn ahead
// (held) was due at `due`, ready to hand over at `ready`, and its hand-over was aimed to begin
// at `aimed`, as long before `due` as hand-overs of its size have lately taken at the least.
// Any other present has all three at `began`.
struct PresentTiming {
  bool held = false;
  std::chrono::steady_clock::time_point due, ready, aimed, began, ended;
};
// Told after each present of the game window, once the frame has gone to the display.
using PresentObserver = std::function<void(const PresentTiming& timing)>;

struct SdlOptions {
  int scale = 1;  // 1-4, windowed
  bool fullscreen = false;
  std::string title_utf8;
  std::string soundfont;
  // Called right after each present of the game window (a benchmark times frames with it).
  PresentObserver present_observer;
};

// Opens the window (shown), the audio device when there is one, and the joystick subsystem.
// Null, after a message on stderr, when SDL's video cannot start or the window cannot be made.
std::unique_ptr<host::Port> CreateSdlPort(const SdlOptions& options);

}  // namespace platform
