// The game's activation under an X server: it follows the keyboard focus of the program as a
// whole, so the focus going from the game window to the move-cursor pad keeps the game active.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "host/display.h"
#include "host/port.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/sdl/sdl_port.h"
#include "support/headless_fixture.h"
#include "x_server.h"

namespace {

void PumpFor(uint32_t ms) {
  const uint32_t start = host::NowMs();
  while (host::NowMs() - start < ms) host::IdlePump(host::NowMs() + 20);
}

TEST(WindowFocusTest, FocusGoingToThePadKeepsTheGameActive) {
  XServer server;
  ASSERT_FALSE(server.display().empty());
  const char* old_driver = std::getenv("SDL_VIDEODRIVER");
  const std::string saved_driver = old_driver ? old_driver : "";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ResetHostState();
  host::ResetShellWindows();
  host::handlers.Activate = host::SetAppActive;
  gfx::Bitmap picture(640, 480), pad_picture(120, 120);
  host::SetWindowPicture(&picture);
  {
    std::unique_ptr<host::Port> port = platform::CreateSdlPort(platform::SdlOptions{});
    ASSERT_NE(port, nullptr);
    host::SetPort(port.get());
    PumpFor(200);
    SDL_Window* game_window = SDL_GetKeyboardFocus();
    ASSERT_NE(game_window, nullptr);

    host::ShellWindow& pad = host::GetShellWindow(host::ShellWindowKind::Pad);
    pad.caption = "pad";
    pad.x = 800;
    pad.y = 600;
    pad.width = pad.height = 120;
    pad.picture = &pad_picture;
    pad.visible = true;
    host::ShellWindowChanged(host::ShellWindowKind::Pad);
    PumpFor(300);
    ASSERT_NE(SDL_GetKeyboardFocus(), game_window) << "the shown pad took the keyboard";
    ASSERT_NE(SDL_GetKeyboardFocus(), nullptr);
    EXPECT_TRUE(host::state.AppActive);
    host::SetPort(nullptr);
  }
  host::SetWindowPicture(nullptr);
  host::ResetShellWindows();
  host::handlers = {};
  setenv("SDL_VIDEODRIVER", saved_driver.c_str(), 1);
}

}  // namespace
