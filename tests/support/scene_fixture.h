#pragma once
// A clean engine on the headless host for scene tests: the window picture and the scene
// buffers, a fresh script system, a game directory of its own, and a record of every window
// picture the host presented, with its virtual time.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "gfx/effects.h"
#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/message_boxes.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "host/window.h"
#include "media/resources.h"
#include "platform/headless/headless_port.h"
#include "player/input.h"
#include "player/settings.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/errors.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "support/effect_recorder.h"
#include "support/pictures.h"
#include "support/scratch_dir.h"
#include "tip/state.h"

namespace scenetest {

using gfx_test::FrameRecorder;

using gfx_test::Filled;
using gfx_test::SamePixels;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }

  void TearDown() override {
    engine::Shutdown();
    host::DestroyDebugSink();
    host::handlers = {};
    host::SetPort(nullptr);
    host::ClearKeyState();
    gfx::ResetEffects();
  }

  // A clean engine with a headless host that plays `events`.
  void Start(std::vector<platform::InputEvent> events) {
    host::state.Reset();
    host::ResetMessageBoxes();
    host::ResetStepTimers();
    host::ClearKeyState();
    gfx::ResetEffects();
    player::ResetSettingsRecord();
    platform::HeadlessOptions options;
    options.events = std::move(events);
    port_ = std::make_unique<FrameRecorder>(std::move(options));
    host::SetPort(port_.get());
    host::handlers = {};
    host::handlers.MouseUp = [](host::MouseButton button, int x, int y) {
      player::MouseRelease(static_cast<int>(button), x, y, true);
    };
    window_ = Filled(640, 480, 0x000000);
    MakeGameDirectory();
    engine::Startup({game_dir_.string() + "/", &window_});
  }

  FrameRecorder& port() { return *port_; }
  const std::vector<FrameRecorder::Frame>& frames() const { return port_->frames; }
  void Watch() { port_->Watch(); }

  // Files of the game directory, by their resource names with '/' ("GRPH/BG.BMP").
  std::filesystem::path GamePath(std::string_view name) const { return game_dir_ / std::string(name); }
  void WritePicture(std::string_view name, const gfx::Bitmap& picture) {
    ASSERT_TRUE(gfx::WriteBmp(picture, GamePath(name).string()));
    media::ResetResourceCaches();
  }
  void WriteFile(std::string_view name, std::string_view bytes) {
    std::ofstream(GamePath(name), std::ios::binary) << bytes;
    media::ResetResourceCaches();
  }

  // Runs `lines` (UTF-8) as the scene script `script` from its first line; the resident
  // script does nothing. Answers the scene's result (-1 after an error).
  int RunLines(std::string_view lines, std::string_view script = "SCENE") {
    WriteFile("DATA/MAIN.TIP", "#main\nend\n");
    std::string file = "DATA/";
    for (char c : script) file += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteFile(file + ".TIP", host::Utf8ToSjis("#start\n" + std::string(lines) + "\nend\n"));
    // The file changed: it is loaded afresh, called from the resident script.
    tip::state.SceneFileName.clear();
    tip::state.InSceneScript = false;
    Watch();
    return tip::RunScene(script, "start");
  }

  // The scene buffers filled with colours of their own.
  static void FillScene(uint32_t base, uint32_t view) {
    *scene::state.SceneBase = Filled(640, 480, base);
    *scene::state.SceneView = Filled(640, 480, view);
  }

  gfx::Bitmap window_;

 private:
  void MakeGameDirectory() {
    game_dir_ = scratch_.path();
    for (const char* sub : {"DATA", "GRPH"}) std::filesystem::create_directories(game_dir_ / sub);
  }

  std::unique_ptr<FrameRecorder> port_;
  ScratchDir scratch_;
  std::filesystem::path game_dir_;
};

}  // namespace scenetest
