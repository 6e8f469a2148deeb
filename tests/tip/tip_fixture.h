#pragma once
// A clean script engine per test: a recording port, fresh shared state and fresh TIP state,
// with helpers that feed script text from memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/input_flags.h"
#include "game/slot_files.h"
#include "host/debug_sink.h"
#include "host/message_boxes.h"
#include "host/keyboard.h"
#include "host/port.h"
#include "host/shared_state.h"
#include "host/text_encoding.h"
#include "scene/buffers.h"
#include "tip/declarations.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/tokens.h"

namespace tiptest {

class RecordingPort : public host::Port {
 public:
  struct Box {
    std::string caption;
    std::string text;  // Shift-JIS
  };
  std::vector<Box> boxes;
  uint32_t now = 1000;

  uint32_t NowMs() override { return now; }
  void DispatchEvents() override {}
  void Idle(uint32_t) override { ++now; }
  void Sleep(uint32_t ms) override { now += ms; }
  host::BoxAnswer MessageBox(host::BoxKind, std::string_view text, std::string_view caption) override {
    boxes.push_back({std::string(caption), std::string(text)});
    return host::BoxAnswer::Yes;
  }
  void Beep() override {}
  int JoystickCount() override { return 0; }
  bool ReadJoystick(int, host::JoystickReading&) override { return false; }
  int DisplayBitsPerPixel() override { return 24; }
  void DesktopSize(int& width, int& height) override { width = 1920, height = 1080; }
  void SetFullScreen(bool) override {}
  void ShowWindow(bool) override {}
  void SetTitle(std::string_view) override {}
  void CloseWindow() override {}
  void SetAudioSource(host::AudioSource*) override {}
};

class TipTest : public ::testing::Test {
 protected:
  RecordingPort port;

  void SetUp() override {
    host::ResetSharedState();
    host::ResetMessageBoxes();
    host::ClearKeyState();
    host::SetPort(&port);
    game::HistoryBody = {};
    game::input_flags = {};
    scene::LastDrawnKind = 0;
    tip::Startup();
  }

  void TearDown() override {
    tip::Shutdown();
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
    tip::ReplaceScript(tip::SceneScript, std::move(bytes));
    tip::SceneFileName = "TEST";
    host::shell.InSceneScript = true;
    tip::TipPhase = phase;
    tip::reader.pos = tip::SceneScript.begin();
  }

  // The next logical line as text; `read` receives the reader's answer.
  std::string NextLine(bool* read = nullptr) {
    const bool answer = tip::ReadLogicalLine();
    if (read) *read = answer;
    return reinterpret_cast<const char*>(tip::reader.line);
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
  std::string Rest() const { return reinterpret_cast<const char*>(tip::reader.pos); }

  // Runs the resident script's two declaration passes over `text` (hist, int and macro lines).
  void DeclareResident(std::string_view text) {
    std::vector<uint8_t> bytes;
    tip::MakeScriptBytes("main", text, bytes);
    tip::ReplaceScript(tip::ResidentScript, std::move(bytes));
    host::shell.InSceneScript = false;
    tip::BeginResidentDeclarations();
    RunDeclarationPass(tip::kFirstPass);
    if (!tip::TipError) tip::SizeAreasBetweenPasses();
    if (!tip::TipError) RunDeclarationPass(tip::kSecondPass);
    if (!tip::TipError) tip::FinishResidentDeclarations();
  }

  std::string LastBoxText() const { return port.boxes.empty() ? "" : port.boxes.back().text; }

 private:
  static void RunDeclarationPass(int phase) {
    tip::TipPhase = phase;
    tip::reader.pos = tip::ResidentScript.begin();
    while (tip::ReadLogicalLine()) {
      const uint8_t* next = tip::reader.next_line;
      tip::ReadFromLine();
      tip::SkipBlanks();
      tip::ReadIdentifier(tip::kNameLimit);
      const std::string word = tip::reader.ident;
      tip::SkipBlanks();
      if (word == "int" || word == "hist") tip::DeclareVariable(word == "hist");
      if (word == "macro") tip::DeclareMacro();
      if (tip::TipError) return;
      tip::reader.pos = next;
    }
  }
};

}  // namespace tiptest
