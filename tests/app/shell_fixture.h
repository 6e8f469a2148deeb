#pragma once
// The game window created in process on the headless host, on a desktop of a chosen size, with
// a scratch game directory: for the menu, the display modes and the shell's windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "player/settings.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "gfx/startup.h"
#include "host/menu.h"
#include "host/port.h"
#include "host/shared_state.h"
#include "host/text_encoding.h"
#include "platform/headless/headless_port.h"
#include "platform/headless/scripted_input.h"
#include "player/state.h"
#include "support/headless_fixture.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(gfx::Startup(error)) << error;
    dir_ = scratch_.path();
    std::filesystem::create_directories(dir_ / "DATA");
  }
  void TearDown() override {
    Stop();
    gfx::Shutdown();
  }

  // The pad picture: its three faces in three plain colours.
  void PutPadPicture() {
    const gfx::Bitmap sheet = gfx_test::Painted(
        360, 120, [](int x, int) { return (x < 120 ? 0x40u : x < 240 ? 0x80u : 0xC0u) * 0x010101u; },
        gfx::PixelFormat::Rgb24);
    ASSERT_TRUE(gfx::WriteBmp(sheet, (dir_ / "DATA" / "MOVE_SW1.BMP").string()));
  }
  void PutFile(const std::string& name, std::string_view bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  // Creates the window as the program does; `record` bytes go into the flag file first.
  void Start(int desktop_w = 1920, int desktop_h = 1080, std::string_view input = {},
             int full_screen = -1) {
    Stop();
    ResetHostState();
    host::lib.SaveDir = dir_.string() + "/";
    platform::InputParseResult parsed = platform::ParseScriptedInput(input);
    ASSERT_EQ(parsed.error, "");
    platform::HeadlessOptions options;
    options.events = std::move(parsed.events);
    options.desktop_width = desktop_w;
    options.desktop_height = desktop_h;
    port_ = std::make_unique<platform::HeadlessPort>(std::move(options));
    host::SetPort(port_.get());
    app::FormCreate({dir_.string() + "/", false, "test", full_screen});
    app::FormShow();
    app::FormPaint();
    started_ = true;
  }
  void Stop() {
    if (!started_) return;
    app::FormDestroy();
    host::SetPort(nullptr);
    started_ = false;
  }

  static host::MenuItem& Item(const char* name) {
    host::MenuItem* item = host::FindMenuItem(name);
    EXPECT_NE(item, nullptr) << name;
    static host::MenuItem missing;
    return item ? *item : missing;
  }
  static uint8_t Record(int offset) { return player::state.SettingsRecord[offset]; }

  platform::HeadlessPort& port() { return *port_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  ScratchDir scratch_;
  std::filesystem::path dir_;
  std::unique_ptr<platform::HeadlessPort> port_;
  bool started_ = false;
};

}  // namespace shelltest
