#pragma once
// The real host: an SDL2 window, its events, the audio device, joysticks and message boxes.
#include <functional>
#include <memory>
#include <string>

#include "host/port.h"

namespace platform {

struct SdlOptions {
  int scale = 1;  // 1-4, windowed
  bool fullscreen = false;
  std::string title_utf8;
  std::string soundfont;
  // Called right after each present of the game window (a benchmark times frames with it).
  std::function<void()> present_observer;
};

// Opens the window (shown), the audio device when there is one, and the joystick subsystem.
// Null, after a message on stderr, when SDL's video cannot start or the window cannot be made.
std::unique_ptr<host::Port> CreateSdlPort(const SdlOptions& options);

}  // namespace platform
