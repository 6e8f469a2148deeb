#include "platform/sdl/sdl_port.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "gfx/bitmap.h"
#include "host/window.h"
#include "platform/common/presented_picture.h"
#include "platform/common/state.h"
#include "platform/widgets/menu_bar_widget.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/frame_lead.h"
#include "platform/sdl/handover_time.h"
#include "platform/sdl/precise_sleep.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_joysticks.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

namespace {

constexpr uint32_t kPresentIntervalMs = 10;
constexpr int kJoystickPollMs = 20;

uint32_t SteadyMs() {
  auto since_epoch = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

// The moment the millisecond clock reaches wake_at (which lies less than 2^31 ms ahead).
std::chrono::steady_clock::time_point MomentOf(uint32_t wake_at) {
  const auto now = std::chrono::steady_clock::now();
  const auto this_ms = std::chrono::floor<std::chrono::milliseconds>(now);
  const auto ahead = static_cast<int32_t>(wake_at - static_cast<uint32_t>(this_ms.time_since_epoch().count()));
  return this_ms + std::chrono::milliseconds(ahead);
}

// A window larger than the desktop would put its menu bar and part of the picture out of reach:
// the scale asked for is lowered until the window with its menu bar fits the usable desktop.
int FittingScale(int asked) {
  int scale = std::clamp(asked, 1, 4);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return scale;
  while (scale > 1 && (host::kWindowWidth * scale > usable.w ||
                       (host::kWindowHeight + widgets::kMenuBarHeight) * scale > usable.h))
    --scale;
  return scale;
}

class SdlPort final : public host::Port {
 public:
  SdlPort(std::unique_ptr<SdlWindow> window, int scale, PresentObserver present_observer)
      : window_(std::move(window)), scale_(scale), present_observer_(std::move(present_observer)) {
    window_->SetTopSpace(widgets::kMenuBarHeight);
  }

  ~SdlPort() override {
    audio_.reset();
    joysticks_.reset();
    window_.reset();
    closed_window_.reset();
    shell_.Release();
    SDL_Quit();
  }

  uint32_t NowMs() override { return SteadyMs(); }

  // Called between statements, up to millions of times a second: looks at SDL at most once
  // per millisecond. A present costs milliseconds, so a run of drawing statements shows its
  // picture at most every kPresentIntervalMs; a wait presents at once.
  void DispatchEvents() override {
    uint32_t now = SteadyMs();
    if (now == last_dispatch_ms_) return;
    last_dispatch_ms_ = now;
    PumpEvents();
    if (now - last_present_check_ms_ >= kPresentIntervalMs) {
      last_present_check_ms_ = now;
      PresentIfChanged();
    }
  }

  // Presents (an effect frame drawn ahead at its moment, which may lie a frame lead past
  // wake_at), then sleeps in SDL until an event or wake_at. SDL looks at its queue before it
  // sleeps, so events already waiting end the idle at once (they may have changed what the
  // caller waits for). Every pump costs several calls to the display server, so an idle wake
  // pumps only inside SDL's wait.
  // SDL waits in whole milliseconds from a moment inside the current one, which would wake up
  // to a millisecond late: it waits the whole milliseconds left, and a sleep of less than one
  // (events meanwhile wait in SDL's queue) ends the wait at the deadline itself.
  // Joystick readings are polled, not evented: while the game reads a joystick, a wait wakes
  // every kJoystickPollMs so that the wait's caller sees even a short press.
  void Idle(uint32_t wake_at) override {
    PresentDue();
    auto deadline = MomentOf(wake_at);
    if (joysticks_->InUse())
      deadline = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(kJoystickPollMs));
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (deadline <= std::chrono::steady_clock::now() || !window_) {
      PumpAndPresent();
      std::this_thread::sleep_until(deadline);  // no window to wait on
      return;
    }
    SDL_Event event;
    if (remaining.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(remaining.count()))) {
      Route(event);
      PumpAndPresent();
    } else {
      std::this_thread::sleep_until(deadline);
    }
    last_dispatch_ms_ = SteadyMs();  // SDL has just looked: the next dispatch can skip
  }

  void Sleep(uint32_t ms) override { SDL_Delay(ms); }

  uint32_t FrameLeadMs() override { return frame_lead_.Ms(); }
  void PresentNotBefore(uint32_t at_ms) override {
    held_ = true;
    hold_until_ = MomentOf(at_ms);
    held_since_ = std::chrono::steady_clock::now();
  }

  host::BoxAnswer MessageBox(host::BoxKind kind, std::string_view text_sjis,
                             std::string_view caption) override {
    PresentDue();  // the box shows over the latest picture
    return ShowMessageBox(window_ ? window_->handle() : nullptr, kind, text_sjis, caption);
  }

  void Beep() override { audio_->Beep(); }

  int JoystickCount() override { return joysticks_->Count(); }
  bool ReadJoystick(int id, host::JoystickReading& reading) override {
    return joysticks_->Read(id, reading);
  }

  int DisplayBitsPerPixel() override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return 24;
    return SDL_BITSPERPIXEL(mode.format);
  }

  void DesktopSize(int& width, int& height) override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) {
      width = host::kWindowWidth;
      height = host::kWindowHeight;
      return;
    }
    width = mode.w;
    height = mode.h;
  }

  void SetFullScreen(bool full) override {
    if (window_) window_->SetFullScreen(full);
  }
  void ShowWindow(bool visible) override {
    if (window_) window_->SetVisible(visible);
  }
  void WindowBounds(int& x, int& y, int& width, int& height) override {
    x = y = 0;
    width = host::kWindowWidth;
    height = host::kWindowHeight;
    if (!window_) return;
    SDL_GetWindowPosition(window_->handle(), &x, &y);
    SDL_GetWindowSize(window_->handle(), &width, &height);
  }
  void MoveWindow(int x, int y) override {
    if (window_) SDL_SetWindowPosition(window_->handle(), x, y);
  }
  void SetTitle(std::string_view utf8) override {
    if (window_) window_->SetTitle(std::string(utf8));
  }

  // The window disappears at once, but the object lives on until the port goes: a handler
  // further up the call stack may still be inside one of its events.
  void CloseWindow() override {
    if (!window_) return;
    window_->SetVisible(false);
    closed_window_ = std::move(window_);
  }

  void SetAudioSource(host::AudioSource* source) override { audio_->SetSource(source); }
  bool AudioOutputAvailable() override { return audio_ && audio_->open(); }

  void MenuChanged() override { shell_.MenuChanged(); }
  void ShellWindowsChanged() override { shell_.ShellWindowsChanged(); }
  int MenuBarHeight() override { return widgets::kMenuBarHeight * scale_; }
  void FocusMainWindow() override {
    if (!window_) return;
    // A window shown later, at the next present, would take the keyboard from it again.
    shell_.SyncWindows();
    SDL_RaiseWindow(window_->handle());
    SDL_SetWindowInputFocus(window_->handle());
  }
  void FocusPad() override { shell_.FocusPad(); }
  bool CaptureWindow(gfx::Bitmap& out) override {
    if (shell_.frame().empty()) return false;
    out = shell_.frame();
    return true;
  }

 private:
  // Answers whether there were events.
  bool PumpEvents() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
      Route(event);
      any = true;
    }
    if (focus_moved_) FollowKeyboardFocus();
    return any;
  }

  static bool IsFocusEvent(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                             event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
  }

  // The game is active while any of its windows has the keyboard: the focus going from the game
  // window to the pad, the console or a dialog stays within the program.
  void FollowKeyboardFocus() {
    focus_moved_ = false;
    const bool focused = SDL_GetKeyboardFocus() != nullptr;
    if (focused == focused_) return;
    focused_ = focused;
    if (host::handlers.Activate) host::handlers.Activate(focused);
  }

  void Route(const SDL_Event& event) {
    focus_moved_ = focus_moved_ || IsFocusEvent(event);
    if (window_ && shell_.HandleEvent(event, *window_)) return;
    RouteEvent(event, window_.get());
  }

  void PresentIfChanged() {
    if (!Held() && window_ && shell_.Prepare(*window_, PresentedPicture())) Show();
  }

  // Whether what the window picture holds now must still wait for its moment (an effect frame
  // drawn ahead).
  bool Held() {
    if (held_ && std::chrono::steady_clock::now() >= hold_until_) held_ = false;
    return held_;
  }

  // Presents what changed. A frame held for its moment is made ready at once and handed to the
  // display so that it gets there at that moment: only the last step of the present is left
  // for it, begun as long before the moment as that step has lately taken at the least.
  void PresentDue() {
    if (!Held()) return PresentIfChanged();
    if (!window_ || !shell_.Prepare(*window_, PresentedPicture())) return;
    PresentTiming timing;
    timing.held = true;
    timing.ready = std::chrono::steady_clock::now();
    frame_lead_.Took(std::chrono::duration_cast<std::chrono::microseconds>(timing.ready - held_since_));
    timing.due = hold_until_;
    int width = 0, height = 0;
    window_->PreparedSize(width, height);
    timing.aimed = hold_until_ - handover_time_.For(width, height);
    SleepUntilPrecisely(timing.aimed);
    held_ = false;
    Show(timing);
  }

  // Hands the prepared frame to the display, learning how long that takes.
  void Show(PresentTiming timing = {}) {
    int width = 0, height = 0;
    window_->PreparedSize(width, height);
    timing.began = std::chrono::steady_clock::now();
    if (!timing.held) timing.due = timing.ready = timing.aimed = timing.began;
    window_->Show();
    timing.ended = std::chrono::steady_clock::now();
    using std::chrono::duration_cast, std::chrono::microseconds;
    handover_time_.Took(width, height, duration_cast<microseconds>(timing.ended - timing.began));
    const bool slept = timing.held && timing.ready < timing.aimed;
    if (slept) handover_time_.WokeLate(duration_cast<microseconds>(timing.began - timing.aimed));
    if (present_observer_) present_observer_(timing);
  }

  bool PumpAndPresent() {
    bool any = PumpEvents();
    PresentIfChanged();
    return any;
  }

  int DisplayIndex() const {
    int index = window_ ? SDL_GetWindowDisplayIndex(window_->handle()) : 0;
    return index < 0 ? 0 : index;
  }

  std::unique_ptr<SdlWindow> window_;
  bool focused_ = true;  // the program starts active
  bool focus_moved_ = false;
  std::unique_ptr<SdlWindow> closed_window_;
  std::unique_ptr<SdlAudio> audio_ = std::make_unique<SdlAudio>();
  std::unique_ptr<SdlJoysticks> joysticks_ = std::make_unique<SdlJoysticks>();
  uint32_t last_dispatch_ms_ = 0;
  uint32_t last_present_check_ms_ = 0;
  SdlShell shell_;
  int scale_ = 1;
  PresentObserver present_observer_;
  // A frame drawn ahead waits for hold_until_; held_since_ is when its drawing began.
  bool held_ = false;
  std::chrono::steady_clock::time_point hold_until_, held_since_;
  FrameLead frame_lead_;
  HandOverTime handover_time_;
};

}  // namespace

std::unique_ptr<host::Port> CreateSdlPort(const SdlOptions& options) {
  // Closing the window is the engine's decision (it may ask first); SDL_QUIT then only comes
  // from signals and the session.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "tipengine: cannot start the display: %s\n", SDL_GetError());
    return nullptr;
  }
  // Under X11 the software renderer's window surface would otherwise be an OpenGL texture:
  // a GL context for a 2D picture, and several times slower to present where GL is rendered
  // in software. Shared-memory images are fast everywhere. (The environment may override.)
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = FittingScale(options.scale);
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(options.title_utf8, scale, options.fullscreen);
  if (!window) {
    std::fprintf(stderr, "tipengine: cannot open the game window: %s\n", SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  // Keys arrive as key events only: no input method composes text over the game.
  SDL_StopTextInput();
  state.Reset();
  return std::make_unique<SdlPort>(std::move(window), scale, options.present_observer);
}

}  // namespace platform
