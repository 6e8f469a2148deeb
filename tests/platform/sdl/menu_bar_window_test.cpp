// The menu bar in a real window under an X server (Xvfb): the Settings menu opened from the
// keyboard, with its sub-menu, read back from the window and written as a PNG to look at
// (TIP_KEEP_SCRATCH=1 keeps it).
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "app/menu_tree.h"
#include "player/settings.h"
#include "gfx/bitmap.h"
#include "gfx/png_writer.h"
#include "gfx/startup.h"
#include "host/menu.h"
#include "host/port.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/sdl/sdl_port.h"
#include "player/state.h"
#include "support/headless_fixture.h"
#include "support/scratch_dir.h"
#include "x_server.h"

// Memory that system libraries keep for the life of the process once SDL's X11 video has loaded
// them: not the engine's, so the leak checker of sanitizer builds leaves it alone.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = scancode;
  event.key.keysym.mod = mod;
  return event;
}

void Press(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
  SDL_Event down = Key(SDL_KEYDOWN, sym, scancode, mod), up = Key(SDL_KEYUP, sym, scancode, mod);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
}

// The window's pixels as the X server has them.
bool ReadWindow(gfx::Bitmap& out) {
  for (Uint32 id = 1; id < 16; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) continue;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    out = gfx::Bitmap(w, h, gfx::PixelFormat::Rgb24);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_BGR24, out.data(),
                                static_cast<int>(out.stride())) == 0;
  }
  return false;
}

uint32_t At(const gfx::Bitmap& b, int x, int y) {
  const uint8_t* p = b.row(y) + 3 * x;
  return p[0] << 16 | p[1] << 8 | p[2];  // 0x00BBGGRR
}

int Count(const gfx::Bitmap& b, uint32_t colour, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += At(b, x, y) == colour;
  return n;
}

TEST(MenuBarWindowTest, OpenedSettingsMenuShowsChecksGreyedItemsAndSeparators) {
  const ScratchDir scratch;
  XServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  const char* old_driver = std::getenv("SDL_VIDEODRIVER");
  std::string saved_driver = old_driver ? old_driver : "";
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  std::string error;
  ASSERT_TRUE(gfx::Startup(error)) << error;
  ResetHostState();
  app::BuildMenuBar();
  player::state.SettingsRecord[player::kFullScreen] = 0;
  host::handlers.MenuOpened = app::MenuDropDown;
  gfx::Bitmap picture(640, 480);
  host::SetWindowPicture(&picture);
  {
    platform::SdlOptions options;
    options.title_utf8 = "menu test";
    std::unique_ptr<host::Port> port = platform::CreateSdlPort(options);
    ASSERT_NE(port, nullptr);
    host::SetPort(port.get());
    Press(SDLK_s, SDL_SCANCODE_S, KMOD_LALT);  // the Settings menu, its first row lit
    Press(SDLK_RIGHT, SDL_SCANCODE_RIGHT);     // the display-mode sub-menu
    for (int i = 0; i < 5; ++i) host::IdlePump(host::NowMs() + 20);
    gfx::Bitmap shown;
    ASSERT_TRUE(ReadWindow(shown));
    gfx::WritePng(shown, (scratch / "settings_menu.png").string());
    ASSERT_EQ(shown.width(), 640);
    ASSERT_EQ(shown.height(), 500);
    // The drop-down below " 設定(S) " (the bar's second item, after "ゲーム(G)" at 66 pixels).
    const int x = 66 + 3, text_x = x + 20;
    EXPECT_EQ(At(shown, text_x, 80), 0x808080u) << "separator after the date and place row";
    EXPECT_EQ(At(shown, text_x, 81), 0xFFFFFFu);
    EXPECT_EQ(At(shown, text_x, 142), 0x808080u) << "separator before the volume row";
    EXPECT_GT(Count(shown, 0x000000, text_x, 41, text_x + 80, 59), 20) << "the pad row is enabled";
    EXPECT_EQ(Count(shown, 0x000000, text_x, 85, text_x + 80, 139), 0) << "the sound rows are greyed";
    EXPECT_GT(Count(shown, 0x808080, text_x, 85, text_x + 80, 103), 20);
    EXPECT_GT(Count(shown, 0x800000, x, 23, x + 100, 41), 500) << "the first row is lit";
    // The sub-menu beside it: window mode checked (a white dot on the lit row), full screen not.
    const int sub_x = 66 + 130 - 3 + 3;
    EXPECT_GT(Count(shown, 0xFFFFFF, sub_x + 3, 26, sub_x + 15, 38), 8);
    EXPECT_EQ(Count(shown, 0x000000, sub_x + 3, 44, sub_x + 15, 56), 0);
    host::SetPort(nullptr);
  }
  host::SetWindowPicture(nullptr);
  host::handlers = {};
  host::ClearMenuBar();
  gfx::Shutdown();
  setenv("SDL_VIDEODRIVER", saved_driver.c_str(), 1);
}

}  // namespace
