#pragma once
// A host with no devices, for tests and benchmarks that drive the engine directly: its clock
// moves only while the engine waits (1 ms per idle pump, the whole length of a sleep), every
// box is answered "OK" and nothing is shown. Free of the test framework, so benchmarks use it.
#include <cstdint>
#include <string_view>

#include "host/port.h"

namespace test_support {

class StubPort : public host::Port {
 public:
  uint32_t now = 1;

  uint32_t NowMs() override { return now; }
  void DispatchEvents() override {}
  void Idle(uint32_t) override { ++now; }
  void Sleep(uint32_t ms) override { now += ms; }
  host::BoxAnswer MessageBox(host::BoxKind, std::string_view, std::string_view) override { return host::BoxAnswer::Ok; }
  void Beep() override {}
  int JoystickCount() override { return 0; }
  bool ReadJoystick(int, host::JoystickReading&) override { return false; }
  int DisplayBitsPerPixel() override { return 24; }
  void DesktopSize(int& width, int& height) override { width = 1920, height = 1080; }
  void SetFullScreen(bool) override {}
  void ShowWindow(bool) override {}
  void SetTitle(std::string_view) override {}
  void CloseWindow() override {}
  void SetAudioSource(host::AudioSource*) override {}
};

}  // namespace test_support
