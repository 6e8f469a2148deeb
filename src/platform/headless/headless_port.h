#pragma once
// The test host: no window and no audio device. Its clock is virtual and advances only while
// the engine idles (1 ms per idle pump), and its input comes from a script, so a run is
// exactly repeatable.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/port.h"
#include "platform/headless/audio_recorder.h"
#include "platform/headless/scripted_input.h"

namespace platform {

struct HeadlessOptions {
  std::vector<InputEvent> events;
  bool answer_yes = true;
  std::string snapshot_dir = ".";
  // End as if the window were closed when the virtual clock reaches this.
  std::optional<uint32_t> max_ms;
  // Where the whole mixed sound of the run is recorded as a WAV file; empty: not recorded.
  std::string audio_out;
  // End the run when the virtual clock has stood still this long in real time: a script that
  // never waits would otherwise run for ever, since --max-ms counts virtual time only.
  uint32_t stall_limit_real_ms = 10000;
  // The desktop size the display services report.
  int desktop_width = 1920, desktop_height = 1080;
};

class HeadlessPort : public host::Port {
 public:
  explicit HeadlessPort(HeadlessOptions options);

  uint32_t NowMs() override { return now_; }
  bool VirtualClock() const override { return true; }
  void DispatchEvents() override;
  void Idle(uint32_t wake_at) override;
  void Sleep(uint32_t ms) override;
  host::BoxAnswer MessageBox(host::BoxKind kind, std::string_view text_sjis,
                             std::string_view caption) override;
  void Beep() override {}
  int JoystickCount() override { return static_cast<int>(joysticks_.size()); }
  bool ReadJoystick(int id, host::JoystickReading& reading) override;
  // A joystick for tests: device `id` now reads `reading`.
  void SetJoystick(int id, const host::JoystickReading& reading);
  int DisplayBitsPerPixel() override { return 32; }
  void DesktopSize(int& width, int& height) override;
  void SetFullScreen(bool full) override;
  void WindowBounds(int& x, int& y, int& width, int& height) override;
  void MoveWindow(int x, int y) override;
  void ShowWindow(bool visible) override { visible_ = visible; }
  void SetTitle(std::string_view) override {}
  void CloseWindow() override { closed_ = true; }
  void SetAudioSource(host::AudioSource* source) override { audio_ = source; }
  bool AudioOutputAvailable() override { return true; }

  bool max_ms_reached() const { return max_ms_reached_; }
  // Puts the sound record in place (at the end of the run). False when it could not be written.
  bool FinishAudioOut();
  // The watchdog ended the run: the virtual clock did not move for the stall limit.
  bool stalled() const { return stalled_; }
  bool full_screen() const { return full_screen_; }
  // Snapshot files that could not be written.
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  void Deliver(const InputEvent& event);
  void Advance(uint32_t ms);
  void RenderAudio();
  void CheckStall();
  void EndRun();
  void HoldPad(int direction, uint32_t ms);
  void ReleasePad();

  HeadlessOptions options_;
  size_t next_event_ = 0;
  uint32_t now_ = 0;
  uint64_t audio_frames_rendered_ = 0;
  uint64_t elapsed_ms_ = 0;
  bool max_ms_reached_ = false;
  bool stalled_ = false;
  std::chrono::steady_clock::time_point last_advance_ = std::chrono::steady_clock::now();
  uint32_t dispatches_since_check_ = 0;
  bool full_screen_ = false;
  bool visible_ = true;
  bool closed_ = false;
  host::AudioSource* audio_ = nullptr;
  AudioRecorder recorder_;
  std::vector<std::string> failures_;
  std::vector<host::JoystickReading> joysticks_;
  // The virtual game window: centred on the desktop at first, the whole desktop in full screen.
  int window_x_ = 0, window_y_ = 0;
  int windowed_x_ = 0, windowed_y_ = 0;
  std::optional<uint64_t> pad_release_at_;
};

}  // namespace platform
