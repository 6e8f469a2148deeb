// Arbitrary bytes as lines of expressions over a few declared variables, strings and names: the
// expression reader and the token readers must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/shared_state.h"
#include "platform/headless/headless_port.h"
#include "tip/declarations.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/tokens.h"

namespace {
platform::HeadlessPort headless_port({});

constexpr std::string_view kDeclarations =
    "int a\nint b, 0, -5, 5\nint bits, 0, 0, 1, 40\nint keys, 0, 0, 255, 300\n"
    "hist h, 0, 0, 1000\nmacro m, 1+2\n";

void Load(tip::ScriptBuffer& buffer, std::string_view name, std::string_view text) {
  std::vector<uint8_t> bytes;
  tip::MakeScriptBytes(name, text, bytes);
  tip::ReplaceScript(buffer, std::move(bytes));
  tip::reader.pos = buffer.begin();
}

void RunDeclarationPass(int phase) {
  tip::TipPhase = phase;
  tip::reader.pos = tip::ResidentScript.begin();
  while (tip::ReadLogicalLine()) {
    const uint8_t* next = tip::reader.next_line;
    tip::ReadFromLine();
    tip::SkipBlanks();
    tip::ReadIdentifier(tip::kNameLimit);
    const std::string_view word = tip::reader.ident;
    const bool history = word == "hist";
    const bool macro = word == "macro";
    tip::SkipBlanks();
    if (macro)
      tip::DeclareMacro();
    else
      tip::DeclareVariable(history);
    tip::reader.pos = next;
  }
}

void Declare() {
  Load(tip::ResidentScript, "main", kDeclarations);
  tip::BeginResidentDeclarations();
  RunDeclarationPass(tip::kFirstPass);
  tip::SizeAreasBetweenPasses();
  RunDeclarationPass(tip::kSecondPass);
  tip::FinishResidentDeclarations();
}

// Reads items from the line until its end: expressions, or a string or a name at a mode byte.
void ReadItems() {
  while (!tip::TipError && tip::SkipBlanks()) {
    const uint8_t* before = tip::reader.pos;
    switch (*before) {
      case '$': tip::SkipBlanks(1); tip::ReadStringParam(); break;
      case '#': tip::SkipBlanks(1); tip::ReadIdentifier(tip::kNameLimit); break;
      default: tip::EvaluateExpression(); break;
    }
    if (tip::reader.pos == before) ++tip::reader.pos;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::SetPort(&headless_port);
  host::ResetSharedState();
  tip::Startup();
  Declare();
  host::shell.InSceneScript = true;
  tip::TipPhase = tip::kSceneRun;
  Load(tip::SceneScript, "FUZZ", {reinterpret_cast<const char*>(data), size});
  while (!tip::TipError && tip::ReadLogicalLine()) {
    const uint8_t* next = tip::reader.next_line;
    tip::ReadFromLine();
    ReadItems();
    tip::reader.pos = next;
  }
  tip::Shutdown();
  return 0;
}
