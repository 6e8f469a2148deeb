#pragma once
// The real SDL host with a mapped and painted 640x480 window, for benchmarks that measure what a
// player's machine pays while the engine idles. Needs a display: run under xvfb-run.
#include <cstdio>
#include <memory>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/sdl/sdl_port.h"

class RealHost {
 public:
  explicit RealHost(const char* program) : port_(platform::CreateSdlPort(platform::SdlOptions{})) {
    if (!port_) {
      std::fprintf(stderr, "%s: the real host needs a display (run under xvfb-run)\n", program);
      return;
    }
    host::SetPort(port_.get());
    host::state.Reset();
    host::ResetStepTimers();
    host::SetWindowPicture(&picture_);
    host::WaitMs(500);  // the window is mapped and painted before anything is measured
  }
  ~RealHost() {
    if (!port_) return;
    host::SetWindowPicture(nullptr);
    host::SetPort(nullptr);
  }
  RealHost(const RealHost&) = delete;
  RealHost& operator=(const RealHost&) = delete;

  bool open() const { return port_ != nullptr; }
  gfx::Bitmap& picture() { return picture_; }

 private:
  std::unique_ptr<host::Port> port_;
  gfx::Bitmap picture_{host::kWindowWidth, host::kWindowHeight};
};
