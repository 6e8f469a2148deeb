#pragma once
// The headless host, recording the window picture each time a pump finds it changed: the
// frames an effect showed, with their virtual times.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/effects.h"
#include "host/keyboard.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/headless/headless_port.h"
#include "support/pictures.h"

namespace gfx_test {

class FrameRecorder : public platform::HeadlessPort {
 public:
  struct Frame {
    uint32_t at;
    gfx::Bitmap picture;
  };

  explicit FrameRecorder(platform::HeadlessOptions options = {}) : HeadlessPort(std::move(options)) {}

  void DispatchEvents() override {
    HeadlessPort::DispatchEvents();
    const gfx::Bitmap* picture = host::WindowPicture();
    if (!picture || picture->change_count() == seen_) return;
    seen_ = picture->change_count();
    frames.push_back({NowMs(), *picture});
  }

  // Frames count from here on.
  void Watch() {
    frames.clear();
    seen_ = host::WindowPicture() ? host::WindowPicture()->change_count() : 0;
  }

  std::vector<Frame> frames;

 private:
  uint64_t seen_ = 0;
};

// A window picture filled with one colour on a recording headless host.
class EffectTest : public ::testing::Test {
 protected:
  void StartWindow(int width, int height, uint32_t colour) {
    host::state.Reset();
    host::ResetStepTimers();
    host::ClearKeyState();
    gfx::ResetEffects();
    host::SetPort(&recorder_);
    window_.Resize(width, height);
    gfx_test::Paint(window_, [colour](int, int) { return colour; });
    host::SetWindowPicture(&window_);
    recorder_.Watch();
  }
  void TearDown() override {
    host::SetWindowPicture(nullptr);
    host::SetPort(nullptr);
    host::ClearKeyState();
    gfx::ResetEffects();
  }

  gfx::Canvas* window() { return &window_.canvas(); }
  const std::vector<FrameRecorder::Frame>& frames() const { return recorder_.frames; }

  gfx::Bitmap window_;
  FrameRecorder recorder_;
};

}  // namespace gfx_test
