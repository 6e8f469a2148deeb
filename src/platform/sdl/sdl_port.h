#pragma once
// The real host: an SDL2 window, its events, the audio device, joysticks and message boxes.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "host/port.h"

namespace platform {

// Told after each present of the game window the moment its hand-over to the display began.
using PresentObserver = std::function<void(std::chrono::steady_clock::time_point handed_at)>;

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
