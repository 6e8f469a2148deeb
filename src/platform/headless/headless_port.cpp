#include "platform/headless/headless_port.h"

#include <algorithm>
#include <cstdio>

#include "gfx/png_writer.h"
#include "host/shared_state.h"
#include "host/video_panel.h"
#include "host/window.h"
#include "platform/common/presented_picture.h"

namespace platform {

namespace {
constexpr int kAudioRate = 44100;
}

HeadlessPort::HeadlessPort(HeadlessOptions options) : options_(std::move(options)) {}

// The video panel follows virtual time as a real window's presents would.
void HeadlessPort::DispatchEvents() {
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
    case InputKind::Close:
      if (host::handlers.CloseRequested) host::handlers.CloseRequested();
      break;
  }
}

void HeadlessPort::Idle(uint32_t) { Advance(1); }

void HeadlessPort::Sleep(uint32_t ms) { Advance(ms); }

void HeadlessPort::Advance(uint32_t ms) {
  now_ += ms;
  elapsed_ms_ += ms;
  RenderAudio();
  if (options_.max_ms && !max_ms_reached_ && elapsed_ms_ >= *options_.max_ms) {
    max_ms_reached_ = true;
    if (host::handlers.CloseRequested) host::handlers.CloseRequested();
    host::lib.QuitRequested = true;  // a refused close still ends the run
  }
}

// Sound follows virtual time: whatever is playing advances as the clock does.
void HeadlessPort::RenderAudio() {
  if (!audio_) return;
  uint64_t due = elapsed_ms_ * kAudioRate / 1000;
  int16_t scratch[2 * 512];
  while (audio_frames_rendered_ < due) {
    int frames = static_cast<int>(std::min<uint64_t>(512, due - audio_frames_rendered_));
    audio_->Render(scratch, frames);
    audio_frames_rendered_ += static_cast<uint64_t>(frames);
  }
}

host::BoxAnswer HeadlessPort::MessageBox(host::BoxKind kind, std::string_view, std::string_view) {
  switch (kind) {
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
  width = 1920;
  height = 1080;
}

}  // namespace platform
