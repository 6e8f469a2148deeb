// The keyboard focus under an X server: the game stays active while the focus is in any of its
// windows, and giving the game window the focus right after the pad was shown leaves it there.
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

class WindowFocusTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.display().empty());
    const char* old_driver = std::getenv("SDL_VIDEODRIVER");
    saved_driver_ = old_driver ? old_driver : "";
    setenv("DISPLAY", server_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ResetHostState();
    host::ResetShellWindows();
    host::handlers.Activate = host::SetAppActive;
    host::SetWindowPicture(&picture_);
    port_ = platform::CreateSdlPort(platform::SdlOptions{});
    ASSERT_NE(port_, nullptr);
    host::SetPort(port_.get());
    PumpFor(200);
    game_window_ = SDL_GetKeyboardFocus();
    ASSERT_NE(game_window_, nullptr);
  }
  void TearDown() override {
    host::SetPort(nullptr);
    port_.reset();
    host::SetWindowPicture(nullptr);
    host::ResetShellWindows();
    host::handlers = {};
    setenv("SDL_VIDEODRIVER", saved_driver_.c_str(), 1);
  }

  static void PumpFor(uint32_t ms) {
    const uint32_t start = host::NowMs();
    while (host::NowMs() - start < ms) host::IdlePump(host::NowMs() + 20);
  }
  void ShowPad() {
    host::ShellWindow& pad = host::GetShellWindow(host::ShellWindowKind::Pad);
    pad.caption = "pad";
    pad.x = 800;
    pad.y = 600;
    pad.width = pad.height = 120;
    pad.picture = &pad_picture_;
    pad.visible = true;
    host::ShellWindowChanged(host::ShellWindowKind::Pad);
  }

  SDL_Window* game_window_ = nullptr;
  std::unique_ptr<host::Port> port_;

 private:
  XServer server_;
  std::string saved_driver_;
  gfx::Bitmap picture_{640, 480}, pad_picture_{120, 120};
};

TEST_F(WindowFocusTest, FocusGoingToThePadKeepsTheGameActive) {
  ShowPad();
  PumpFor(300);
  ASSERT_NE(SDL_GetKeyboardFocus(), game_window_) << "the shown pad took the keyboard";
  ASSERT_NE(SDL_GetKeyboardFocus(), nullptr);
  EXPECT_TRUE(host::state.AppActive);
}

// As at the start of the game: the pad is shown at the first paint and the boot then gives the
// game window the focus, so that its keys (the menu's shortcuts among them) reach it.
TEST_F(WindowFocusTest, FocusGivenToTheGameWindowAfterThePadIsShownStaysThere) {
  ShowPad();
  port_->FocusMainWindow();
  PumpFor(300);
  EXPECT_EQ(SDL_GetKeyboardFocus(), game_window_);
  EXPECT_TRUE(host::state.AppActive);
}

}  // namespace
