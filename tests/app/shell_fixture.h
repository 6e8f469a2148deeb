#pragma once
// The game window created in process on the headless host, on a desktop of a chosen size, with
// a scratch game directory: for the menu, the display modes and the shell's windows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "gfx/bitmap.h"
#include "host/menu.h"
#include "player/state.h"
#include "support/engine_fixture.h"
#include "support/pictures.h"

namespace shelltest {

// The engine fixture's window on a desktop of a chosen size, without the debug console, before
// any game has started.
class ShellTest : public scenetest::EngineTest {
 protected:
  // The pad picture: its three faces in three plain colours.
  void PutPadPicture() {
    const gfx::Bitmap sheet = gfx_test::Painted(
        360, 120, [](int x, int) { return (x < 120 ? 0x40u : x < 240 ? 0x80u : 0xC0u) * 0x010101u; },
        gfx::PixelFormat::Rgb24);
    PutPicture("DATA", "MOVE_SW1", sheet);
  }
  void PutFile(const std::string& name, std::string_view bytes) {
    std::ofstream(dir() / name, std::ios::binary) << bytes;
  }

  // Creates the window as the program does.
  void Start(int desktop_w = 1920, int desktop_h = 1080, std::string_view input = {},
             int full_screen = -1) {
    StartWindow({input, {}, desktop_w, desktop_h, false, full_screen});
  }

  static host::MenuItem& Item(const char* name) {
    host::MenuItem* item = host::FindMenuItem(name);
    EXPECT_NE(item, nullptr) << name;
    static host::MenuItem missing;
    return item ? *item : missing;
  }
  static uint8_t Record(int offset) { return player::state.SettingsRecord[offset]; }
};

}  // namespace shelltest
