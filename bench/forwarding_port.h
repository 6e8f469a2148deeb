/*
 * Each override passes its arguments unchanged to the wrapped port and returns that port's answer.
 * A benchmark port derives from this class, overrides only the calls it wants to time or alter,
 * and can still reach the real host through the base-class version. The wrapped port is held in a
 * unique_ptr, so it lives and dies with the forwarding port.
 */
#pragma once
// A port that hands every call to another one: benchmarks derive from it to watch or bend a
// few calls of the real host.
#include <memory>
#include <string_view>

#include "host/port.h"

namespace bench {

class ForwardingPort : public host::Port {
 public:
  // Takes over ownership of `inner`; the caller keeps no handle to it.
  explicit ForwardingPort(std::unique_ptr<host::Port> inner) : inner_(std::move(inner)) {}

  uint32_t NowMs() override { return inner_->NowMs(); }
  void DispatchEvents() override { inner_->DispatchEvents(); }
  void Idle(uint32_t wake_at) override { inner_->Idle(wake_at); }
  void Sleep(uint32_t ms) override { inner_->Sleep(ms); }
  uint32_t FrameLeadMs() override { return inner_->FrameLeadMs(); }
  void PresentNotBefore(uint32_t at_ms) override { inner_->PresentNotBefore(at_ms); }
  // The string views are handed straight on, so they point into the caller's text and are only
  // valid during the call.
  host::BoxAnswer MessageBox(host::BoxKind kind, std::string_view text, std::string_view caption) override {
    return inner_->MessageBox(kind, text, caption);
  }
  void Beep() override { inner_->Beep(); }
  int JoystickCount() override { return inner_->JoystickCount(); }
  bool ReadJoystick(int id, host::JoystickReading& reading) override { return inner_->ReadJoystick(id, reading); }
  int DisplayBitsPerPixel() override { return inner_->DisplayBitsPerPixel(); }
  // The wrapped port fills in both out-parameters.
  void DesktopSize(int& width, int& height) override { inner_->DesktopSize(width, height); }
  void SetFullScreen(bool full) override { inner_->SetFullScreen(full); }
  void ShowWindow(bool visible) override { inner_->ShowWindow(visible); }
  void SetTitle(std::string_view utf8) override { inner_->SetTitle(utf8); }
  void CloseWindow() override { inner_->CloseWindow(); }
  // The source pointer is only handed on; this class keeps no copy of it.
  void SetAudioSource(host::AudioSource* source) override { inner_->SetAudioSource(source); }

 private:
  std::unique_ptr<host::Port> inner_;
};

}  // namespace bench
