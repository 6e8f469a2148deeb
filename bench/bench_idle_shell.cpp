// The shell on the real host (run under an X server: xvfb-run -a build/bench/bench_idle_shell):
// 1. opening the Settings drop-down menu by a click on the bar until the frame with it is
//    presented (goal under 16 ms, one frame), against presenting a changed game picture alone;
// 2. the CPU a page waiting for a click costs while the debug console and the move-cursor pad
//    are shown (goal at most 0.5 % of a core), against the same wait without them.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/debug_console.h"
#include "app/menu_commands.h"
#include "app/menu_tree.h"
#include "gfx/bitmap.h"
#include "gfx/fills.h"
#include "gfx/startup.h"
#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/menu.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/sdl/sdl_port.h"

namespace {

constexpr int kRounds = 50;
constexpr int kIdleMs = 5000;

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PushClick(int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
}

void PushKey(SDL_Keycode sym, SDL_Scancode scancode) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }
}

// One pump that routes what is queued and presents: the time it takes, in milliseconds.
double TimedPump() {
  auto start = Clock::now();
  host::IdlePump(host::NowMs());
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double IdleCorePercent() {
  double cpu_before = ProcessCpuSeconds();
  auto wall_before = Clock::now();
  uint32_t start = host::NowMs();
  while (host::NowMs() - start < static_cast<uint32_t>(kIdleMs)) host::IdlePump();
  std::chrono::duration<double> wall = Clock::now() - wall_before;
  return 100.0 * (ProcessCpuSeconds() - cpu_before) / wall.count();
}

}  // namespace

int main() {
  std::string error;
  if (!gfx::Startup(error)) {
    std::fprintf(stderr, "bench_idle_shell: %s\n", error.c_str());
    return 1;
  }
  std::unique_ptr<host::Port> port = platform::CreateSdlPort(platform::SdlOptions{});
  if (!port) {
    std::fputs("bench_idle_shell: the real host needs a display (run under xvfb-run)\n", stderr);
    return 1;
  }
  host::SetPort(port.get());
  host::state.Reset();
  host::ResetStepTimers();
  app::BuildMenuBar();
  host::handlers.MenuOpened = app::MenuDropDown;
  gfx::Bitmap picture(host::kWindowWidth, host::kWindowHeight);
  host::SetWindowPicture(&picture);
  host::WaitMs(500);  // mapped and painted before anything is measured

  std::vector<double> plain, menu;
  for (int i = 0; i < kRounds; ++i) {
    gfx::FillBitmap(&picture, static_cast<uint32_t>(i * 0x010101));
    plain.push_back(TimedPump());
    PushClick(80, 10);  // " 設定(S) " on the bar
    menu.push_back(TimedPump());
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    host::IdlePump(host::NowMs());
  }
  double plain_ms = Median(plain), menu_ms = Median(menu);
  std::printf("menu drop-down to present: median %.2f ms over %d (goal < 16 ms: %s); a plain "
              "present %.2f ms; ratio %.2fx\n",
              menu_ms, kRounds, menu_ms < 16 ? "met" : "NOT met", plain_ms, menu_ms / plain_ms);

  double without = IdleCorePercent();
  host::CreateDebugSink();
  for (int i = 0; i < 300; ++i) host::DebugAppend("######## load Script = main ########");
  app::ConsoleShowAtOrigin();
  gfx::Bitmap pad(120, 120);
  host::ShellWindow& pad_window = host::GetShellWindow(host::ShellWindowKind::Pad);
  pad_window.picture = &pad;
  pad_window.width = pad_window.height = 120;
  pad_window.x = 700;
  pad_window.y = 100;
  pad_window.visible = true;
  host::ShellWindowChanged(host::ShellWindowKind::Pad);
  host::WaitMs(300);
  double with = IdleCorePercent();
  std::printf("page wait with the debug console and the pad shown: %.3f %% of a core (goal <= 0.5 %%: %s); "
              "without them %.3f %%; ratio %.2fx\n",
              with, with <= 0.5 ? "met" : "NOT met", without, without > 0 ? with / without : 0.0);

  host::ResetShellWindows();
  host::DestroyDebugSink();
  host::handlers = {};
  host::ClearMenuBar();
  host::SetWindowPicture(nullptr);
  host::SetPort(nullptr);
  port.reset();
  gfx::Shutdown();
  return 0;
}
