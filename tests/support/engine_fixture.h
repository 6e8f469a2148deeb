#pragma once
// A whole engine in process on the headless host: a scratch game directory with scripts and
// pictures, the main window created as the program creates it, scripted input, and pictures of
// the window taken at given virtual times.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "app/main_window.h"
#include "game/state.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "gfx/startup.h"
#include "host/debug_sink.h"
#include "host/joystick.h"
#include "host/keyboard.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "host/window.h"
#include "platform/common/presented_picture.h"
#include "platform/headless/headless_port.h"
#include "platform/headless/scripted_input.h"
#include "support/headless_fixture.h"
#include "support/scratch_dir.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"
#include "tip/statement_table.h"
#include "tip/statements.h"

namespace scenetest {

// The headless host that also keeps copies of what the player sees at chosen times.
class CapturingPort : public platform::HeadlessPort {
 public:
  using platform::HeadlessPort::HeadlessPort;
  std::vector<uint32_t> capture_at;  // ascending
  std::map<uint32_t, gfx::Bitmap> captures;
  std::vector<std::string> boxes;  // message box texts, Shift-JIS
  std::vector<uint32_t> idle_wakes;  // the deadline of every idle pump
  int beeps = 0;
  int main_window_focused = 0;  // how often the game window was given the keyboard
  int pad_focused = 0;          // how often the move-cursor pad was
  std::function<void()> watch;  // called at every event dispatch

  void DispatchEvents() override {
    platform::HeadlessPort::DispatchEvents();
    if (watch) watch();
    while (next_capture_ < capture_at.size() && capture_at[next_capture_] <= NowMs()) {
      if (const gfx::Bitmap* window = platform::PresentedPicture()) captures[capture_at[next_capture_]] = *window;
      ++next_capture_;
    }
  }
  void Idle(uint32_t wake_at) override {
    idle_wakes.push_back(wake_at);
    platform::HeadlessPort::Idle(wake_at);
  }
  void Beep() override { ++beeps; }
  void FocusMainWindow() override { ++main_window_focused; }
  void FocusPad() override { ++pad_focused; }
  host::BoxAnswer MessageBox(host::BoxKind kind, std::string_view text, std::string_view caption) override {
    boxes.emplace_back(text);
    return platform::HeadlessPort::MessageBox(kind, text, caption);
  }

 private:
  size_t next_capture_ = 0;
};

// How the window is created: the scripted input (the input file's language), the virtual times
// at which to keep what the player sees, the desktop, the debug console, and the display mode
// (-1: as the settings record says).
struct WindowSetup {
  std::string_view input;
  std::vector<uint32_t> capture_at;
  int desktop_width = 1920, desktop_height = 1080;
  bool debug = true;
  int full_screen = -1;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(gfx::Startup(error)) << error;
    dir_ = scratch_.path();
    std::filesystem::create_directories(dir_ / "DATA");
    std::filesystem::create_directories(dir_ / "GRPH");
  }

  void TearDown() override {
    Stop();
    gfx::Shutdown();
  }

  // DATA\<name>.TIP from UTF-8 text.
  void PutScript(const std::string& name, std::string_view utf8) {
    std::ofstream(dir_ / "DATA" / (name + ".TIP"), std::ios::binary) << host::Utf8ToSjis(utf8);
  }
  // <directory>\<name>.BMP.
  void PutPicture(const std::string& directory, const std::string& name, const gfx::Bitmap& picture) {
    ASSERT_TRUE(gfx::WriteBmp(picture, (dir_ / directory / (name + ".BMP")).string()));
  }

  // Creates the window as the program does, with the scripted input `input` (the input file's
  // language) and the debug console, ready to run scenes.
  void Start(std::string_view input = {}, std::vector<uint32_t> capture_at = {}) {
    StartWindow({input, std::move(capture_at)});
    game::state.BootState = 10;
  }

  // Creates the window as the program does.
  void StartWindow(WindowSetup setup) {
    Stop();
    ResetHostState();
    host::state.SaveDir = dir_.string() + "/";
    platform::InputParseResult parsed = platform::ParseScriptedInput(setup.input);
    ASSERT_EQ(parsed.error, "");
    platform::HeadlessOptions options;
    options.events = std::move(parsed.events);
    options.desktop_width = setup.desktop_width;
    options.desktop_height = setup.desktop_height;
    port_ = std::make_unique<CapturingPort>(std::move(options));
    port_->capture_at = std::move(setup.capture_at);
    host::SetPort(port_.get());
    app::FormCreate({dir_.string() + "/", setup.debug, "test", setup.full_screen});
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

  // Executes UTF-8 script lines as statements of a scene, without a scene run around them.
  void RunLines(std::string_view utf8) {
    std::vector<uint8_t> bytes;
    tip::MakeScriptBytes("TEST", host::Utf8ToSjis(utf8), bytes);
    tip::ReplaceScript(tip::state.SceneScript, std::move(bytes));
    tip::state.SceneFileName = "TEST";
    tip::state.InSceneScript = true;
    tip::state.TipPhase = tip::kSceneRun;
    tip::state.reader.pos = tip::state.SceneScript.begin();
    while (tip::ExecuteLine(tip::StatementTable()) != tip::kStop) {
    }
  }

  // Runs the title cycle from the label "main" of DATA\MAIN.TIP.
  void Play() { app::MainLoop(); }

  // The debug console's lines without the script-load lines.
  std::vector<std::string> Printed() const {
    std::vector<std::string> lines;
    if (!host::DebugSink()) return lines;
    for (const std::string& line : host::DebugSink()->lines)
      if (line.rfind("######## load", 0) != 0) lines.push_back(line);
    return lines;
  }

  const gfx::Bitmap& Captured(uint32_t at) { return port_->captures.at(at); }
  uint32_t Now() const { return host::NowMs(); }
  CapturingPort& port() { return *port_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  ScratchDir scratch_;
  std::filesystem::path dir_;
  std::unique_ptr<CapturingPort> port_;
  bool started_ = false;
};

}  // namespace scenetest
