#pragma once
// A clean engine state on the headless host for each test.
#include <gtest/gtest.h>

#include <memory>

#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/headless/headless_port.h"

// Puts the host layer back to its state at program start.
inline void ResetHostState() {
  host::state.Reset();
  host::ResetStepTimers();
  host::ResetJoystick();
  host::ResetMessageBoxes();
  host::ClearKeyState();
  host::handlers = {};
}

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }
  void TearDown() override {
    host::SetPort(nullptr);
    host::handlers = {};
  }
  // Starts over with a new headless host.
  void Start(platform::HeadlessOptions options) {
    ResetHostState();
    port_ = std::make_unique<platform::HeadlessPort>(std::move(options));
    host::SetPort(port_.get());
  }
  platform::HeadlessPort& port() { return *port_; }

 private:
  std::unique_ptr<platform::HeadlessPort> port_;
};
