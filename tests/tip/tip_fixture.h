#pragma once
// A clean script engine per test: a recording port, fresh shared state and fresh TIP state,
// with helpers that feed script text from memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "game/slot_files.h"
#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "media/resources.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/declarations.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/scene_run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"
#include "tip/tokens.h"
#include "tip/variables.h"
#include "support/scratch_dir.h"
#include "support/stub_port.h"

namespace tiptest {

// Keeps every message box shown and answers it "Yes".
class RecordingPort : public test_support::StubPort {
 public:
  struct Box {
    std::string caption;
    std::string text;  // Shift-JIS
  };
  std::vector<Box> boxes;

  RecordingPort() { now = 1000; }
  host::BoxAnswer MessageBox(host::BoxKind, std::string_view text, std::string_view caption) override {
    boxes.push_back({std::string(caption), std::string(text)});
    return host::BoxAnswer::Yes;
  }
};

class TipTest : public ::testing::Test {
 protected:
  RecordingPort port;

  void SetUp() override {
    host::state.Reset();
    host::ResetMessageBoxes();
    host::ClearKeyState();
    host::SetPort(&port);
    tip::state.HistoryBody = {};
    scene::state.LastDrawnKind = 0;
    engine::Startup({});
  }

  void TearDown() override {
    engine::Shutdown();
    host::DestroyDebugSink();
    host::SetPort(nullptr);
  }

  // A fresh engine inside one test (for tables of cases that each end in an error).
  void Restart() {
    TearDown();
    port.boxes.clear();
    SetUp();
  }

  static std::string Sjis(std::string_view utf8) { return host::Utf8ToSjis(utf8); }

  // Installs `text` as the scene script "TEST" and points the reader at its start.
  void LoadScene(std::string_view text, int phase = tip::kSceneRun) {
    std::vector<uint8_t> bytes;
    tip::MakeScriptBytes("TEST", text, bytes);
    tip::ReplaceScript(tip::state.SceneScript, std::move(bytes));
    tip::state.SceneFileName = "TEST";
    tip::state.InSceneScript = true;
    tip::state.TipPhase = phase;
    tip::state.reader.pos = tip::state.SceneScript.begin();
  }

  // The next logical line as text; `read` receives the reader's answer.
  std::string NextLine(bool* read = nullptr) {
    const bool answer = tip::ReadLogicalLine();
    if (read) *read = answer;
    return reinterpret_cast<const char*>(tip::state.reader.line);
  }

  // Reads `text` as a one-line scene script and points the read position at the line buffer.
  bool StartLine(std::string_view text) {
    LoadScene(text);
    if (!tip::ReadLogicalLine()) return false;
    tip::ReadFromLine();
    tip::SkipBlanks();
    return true;
  }

  int32_t Eval(std::string_view expression) {
    if (!StartLine(expression)) return 0;
    return tip::EvaluateExpression();
  }

  // What the read position still points at.
  std::string Rest() const { return reinterpret_cast<const char*>(tip::state.reader.pos); }

  // Loads `text` as the resident script: its two declaration passes run.
  void DeclareResident(std::string_view text) {
    tip::UnloadResident();
    tip::LoadResidentText(text);
  }

  struct ScriptFile {
    std::string name;  // "MAIN", "SCENE1" ...
    std::string text;  // Shift-JIS
  };

  // Writes the scripts into a fresh game directory (DATA\<name>.TIP) and makes it the program
  // directory, with the debug console in use.
  void UseGame(std::initializer_list<ScriptFile> files) {
    const std::filesystem::path dir = scratch_.Subdir("game");
    std::filesystem::create_directories(dir / "DATA");
    for (const ScriptFile& file : files) std::ofstream(dir / "DATA" / (file.name + ".TIP"), std::ios::binary) << file.text;
    host::state.ProgramDir = dir.string() + "/";
    media::ResetResourceCaches();
    if (!host::DebugSink()) host::CreateDebugSink();
  }

  // The debug console's lines without the script-load lines.
  std::vector<std::string> Printed() const {
    std::vector<std::string> lines;
    for (const std::string& line : host::DebugSink()->lines)
      if (line.rfind("######## load", 0) != 0) lines.push_back(line);
    return lines;
  }

  std::string LastBoxText() const { return port.boxes.empty() ? "" : port.boxes.back().text; }

 private:
  ScratchDir scratch_;
};

}  // namespace tiptest
