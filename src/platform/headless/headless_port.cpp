/*
 * Runs the engine against a scripted host whose time is virtual. Time moves only through Idle and
 * Sleep, which both go through Advance: it raises the clock, renders the sound due by then into
 * the WAV record, and ends the run at the max_ms limit. DispatchEvents releases a held pad when
 * its time is up, refreshes the video panel and delivers each script event whose time has come, in
 * script order. A real-time watchdog ends runs whose clock stops moving, and failed snapshots and
 * sound records are collected in failures_.
 */
#include "platform/headless/headless_port.h"

#include <algorithm>
#include <cstdio>

#include "gfx/png_writer.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "host/window.h"
#include "platform/common/presented_picture.h"
#include "platform/common/state.h"

namespace platform {

namespace {
constexpr int kAudioRate = 44100;
}

namespace {
// Joystick events carry the axes in x and y and the button mask in key.
host::JoystickReading ReadingOf(const InputEvent& event) {
  return {static_cast<uint32_t>(event.x), static_cast<uint32_t>(event.y), static_cast<uint32_t>(event.key)};
}
}  // namespace

HeadlessPort::HeadlessPort(HeadlessOptions options) : options_(std::move(options)) {
  state.Reset();
  // Centres the windowed game window on the script's desktop size, counting the menu bar in its
  // height.
  windowed_x_ = window_x_ = (options_.desktop_width - host::kWindowWidth) / 2;
  windowed_y_ = window_y_ = (options_.desktop_height - host::kWindowHeight - MenuBarHeight()) / 2;
  // A joystick given at time 0 is there when the program starts, its axes at rest.
  for (const InputEvent& event : options_.events)
    if (event.kind == InputKind::Joystick) {
      // Only the first joystick event in the script is looked at. When it is at time 0, the device
      // exists before the start, so Deliver later finds joysticks_ non-empty and does not treat
      // that event as a plug-in.
      if (event.at_ms == 0) SetJoystick(0, ReadingOf(event));
      break;
    }
  if (!options_.audio_out.empty() && !recorder_.Open(options_.audio_out)) {
    std::fprintf(stderr, "tipengine: the sound record %s could not be opened\n", options_.audio_out.c_str());
    failures_.push_back(options_.audio_out);
  }
}

bool HeadlessPort::FinishAudioOut() {
  // With no record open, this succeeds only when none was asked for; a record that failed to open
  // in the constructor reports false here too.
  if (!recorder_.recording()) return options_.audio_out.empty();
  if (recorder_.Finish()) return true;
  std::fprintf(stderr, "tipengine: the sound record %s could not be written\n", options_.audio_out.c_str());
  failures_.push_back(options_.audio_out);
  return false;
}

// The video panel follows virtual time as a real window's presents would.
void HeadlessPort::DispatchEvents() {
  // Reading the real clock costs little, but statements run millions of times a second: look
  // only every so many dispatches.
  constexpr uint32_t kDispatchesPerCheck = 1024;
  // Once stalled, the watchdog stops checking, since the run is already ending.
  if (++dispatches_since_check_ >= kDispatchesPerCheck && !stalled_) {
    dispatches_since_check_ = 0;
    CheckStall();
  }
  // A due pad hold is released before new events are delivered, so a pad event at the same
  // millisecond starts a fresh hold.
  if (pad_release_at_ && *pad_release_at_ <= elapsed_ms_) ReleasePad();
  host::RefreshVideoPanel();
  while (next_event_ < options_.events.size() && options_.events[next_event_].at_ms <= elapsed_ms_)
    Deliver(options_.events[next_event_++]);
}

void HeadlessPort::Deliver(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::Click:
      host::DeliverMouseMove(event.x, event.y);
      host::DeliverMouseDown(event.button, event.x, event.y);
      host::DeliverMouseUp(event.button, event.x, event.y);
      break;
    case InputKind::Move: host::DeliverMouseMove(event.x, event.y); break;
    case InputKind::KeyPress:
      host::DeliverKeyDown(event.key);
      host::DeliverKeyUp(event.key);
      break;
    case InputKind::KeyDown: host::DeliverKeyDown(event.key); break;
    case InputKind::KeyUp: host::DeliverKeyUp(event.key); break;
    case InputKind::Snapshot: {
      std::string path = options_.snapshot_dir + "/" + event.text;
      const gfx::Bitmap* picture = PresentedPicture();
      if (!picture || !gfx::WritePng(*picture, path)) {
        std::fprintf(stderr, "tipengine: snapshot %s could not be written\n", path.c_str());
        failures_.push_back(path);
      }
      break;
    }
    case InputKind::Menu:
      if (host::handlers.MenuCommand) host::handlers.MenuCommand(event.text);
      break;
    case InputKind::Pad: HoldPad(event.key, static_cast<uint32_t>(event.x)); break;
    case InputKind::Close:
      if (host::TopModalWindow())
        host::CloseTopModalWindow();
      else if (host::handlers.CloseRequested)
        host::handlers.CloseRequested();
      break;
    case InputKind::Joystick: {
      // If joysticks_ was empty before this reading, the device appears now and detection is asked
      // again; later readings only change what it reports.
      const bool plugged_in = joysticks_.empty();
      SetJoystick(0, ReadingOf(event));
      if (plugged_in) host::state.JoystickAvailable = host::DetectJoystick();
      break;
    }
  }
}

// The pointer goes to the middle of the pad's button and the left button is held there, as a
// player holds it with the mouse.
void HeadlessPort::HoldPad(int direction, uint32_t ms) {
  struct Place {
    int code, x, y;
  };
  // Direction codes 2, 4, 6 and 8 each pick a button's top-left corner, and the pointer goes 20
  // pixels in on each axis; for example, code 6 puts it at (100, 60).
  constexpr Place kButtons[] = {{2, 40, 80}, {4, 0, 40}, {6, 80, 40}, {8, 40, 0}};
  host::ShellWindow& pad = host::GetShellWindow(host::ShellWindowKind::Pad);
  for (const Place& button : kButtons) {
    if (button.code != direction) continue;
    pad.pointer_x = button.x + 20;
    pad.pointer_y = button.y + 20;
  }
  host::SetKeyHeld(host::vk::LButton, true);
  // DispatchEvents checks the release against virtual time, so a hold of ms lasts that many
  // virtual milliseconds.
  pad_release_at_ = elapsed_ms_ + ms;
}

void HeadlessPort::ReleasePad() {
  pad_release_at_.reset();
  host::ShellWindow& pad = host::GetShellWindow(host::ShellWindowKind::Pad);
  pad.pointer_x = pad.pointer_y = host::kOutside;
  host::SetKeyHeld(host::vk::LButton, false);
}

// Idle ignores the wake time and advances 1 ms per call.
void HeadlessPort::Idle(uint32_t) { Advance(1); }

void HeadlessPort::Sleep(uint32_t ms) { Advance(ms); }

void HeadlessPort::Advance(uint32_t ms) {
  // now_ is 32 bits and wraps after 2^32 ms, while elapsed_ms_ is 64 bits and keeps counting for
  // audio, the limit and pad releases.
  now_ += ms;
  elapsed_ms_ += ms;
  // Only a real advance resets the watchdog, so Sleep(0) never counts as progress.
  if (ms) last_advance_ = std::chrono::steady_clock::now();
  RenderAudio();
  if (options_.max_ms && !max_ms_reached_ && elapsed_ms_ >= *options_.max_ms) {
    max_ms_reached_ = true;
    EndRun();
  }
}

void HeadlessPort::EndRun() {
  if (host::handlers.CloseRequested) host::handlers.CloseRequested();
  host::state.QuitRequested = true;  // a refused close still ends the run
}

void HeadlessPort::CheckStall() {
  auto still = std::chrono::steady_clock::now() - last_advance_;
  if (still < std::chrono::milliseconds(options_.stall_limit_real_ms)) return;
  stalled_ = true;
  std::fprintf(stderr,
               "tipengine: the virtual clock stood still for %u ms of real time at %llu ms: the "
               "script runs without ever waiting; run ended\n",
               options_.stall_limit_real_ms, static_cast<unsigned long long>(elapsed_ms_));
  EndRun();
}

// Sound follows virtual time: whatever is playing advances as the clock does. The record
// holds silence while no source is set.
void HeadlessPort::RenderAudio() {
  if (!audio_ && !recorder_.recording()) {
    // With nothing to render, the counter is kept level with the clock, so a source set later
    // starts from now instead of rendering the skipped span.
    audio_frames_rendered_ = elapsed_ms_ * kAudioRate / 1000;
    return;
  }
  // Due frames come from total elapsed time, so rounding never accumulates: ten 1 ms steps give
  // 44, 88, and so on up to 441 frames, not 440.
  uint64_t due = elapsed_ms_ * kAudioRate / 1000;
  int16_t scratch[2 * 512];
  while (audio_frames_rendered_ < due) {
    // At most 512 stereo frames go in per pass, the size of scratch.
    int frames = static_cast<int>(std::min<uint64_t>(512, due - audio_frames_rendered_));
    if (audio_)
      audio_->Render(scratch, frames);
    else
      std::fill(scratch, scratch + 2 * frames, int16_t{0});
    recorder_.Append(scratch, frames);
    audio_frames_rendered_ += static_cast<uint64_t>(frames);
  }
}

host::BoxAnswer HeadlessPort::MessageBox(host::BoxKind kind, std::string_view, std::string_view) {
  switch (kind) {
    // Info and yes/no boxes follow answer_yes, while warnings and errors are always acknowledged.
    case host::BoxKind::Info: return options_.answer_yes ? host::BoxAnswer::Ok : host::BoxAnswer::Cancel;
    case host::BoxKind::Ask:
    case host::BoxKind::Exit: return options_.answer_yes ? host::BoxAnswer::Yes : host::BoxAnswer::No;
    case host::BoxKind::Warn:
    case host::BoxKind::Error: return host::BoxAnswer::Ok;
  }
  return host::BoxAnswer::Ok;
}

bool HeadlessPort::ReadJoystick(int id, host::JoystickReading& reading) {
  if (id < 0 || id >= static_cast<int>(joysticks_.size())) return false;
  reading = joysticks_[static_cast<size_t>(id)];
  return true;
}

void HeadlessPort::SetJoystick(int id, const host::JoystickReading& reading) {
  if (id < 0) return;
  if (id >= static_cast<int>(joysticks_.size())) joysticks_.resize(static_cast<size_t>(id) + 1);
  joysticks_[static_cast<size_t>(id)] = reading;
}

void HeadlessPort::DesktopSize(int& width, int& height) {
  width = options_.desktop_width;
  height = options_.desktop_height;
}

void HeadlessPort::SetFullScreen(bool full) {
  // Entering full screen saves the windowed position and puts the window at 0,0; leaving it
  // restores that position.
  if (full == full_screen_) return;
  full_screen_ = full;
  if (full) {
    windowed_x_ = window_x_;
    windowed_y_ = window_y_;
    window_x_ = window_y_ = 0;
  } else {
    window_x_ = windowed_x_;
    window_y_ = windowed_y_;
  }
}

void HeadlessPort::WindowBounds(int& x, int& y, int& width, int& height) {
  x = window_x_;
  y = window_y_;
  width = full_screen_ ? options_.desktop_width : host::kWindowWidth;
  height = full_screen_ ? options_.desktop_height : host::kWindowHeight + MenuBarHeight();
}

void HeadlessPort::MoveWindow(int x, int y) {
  // Moves made in full screen are ignored, so the saved windowed position stays as it was.
  if (full_screen_) return;
  window_x_ = x;
  window_y_ = y;
}

}  // namespace platform
