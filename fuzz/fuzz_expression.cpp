// Arbitrary bytes as lines of expressions over a few declared variables, strings and names: the
// expression reader and the token readers must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/errors.h"
#include "tip/expressions.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/scene_run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"
#include "tip/tokens.h"

namespace {
platform::HeadlessPort headless_port({});

constexpr std::string_view kDeclarations =
    "int a\nint b, 0, -5, 5\nint bits, 0, 0, 1, 40\nint keys, 0, 0, 255, 300\n"
    "hist h, 0, 0, 1000\nmacro m, 1+2\n";

void LoadScene(std::string_view text) {
  std::vector<uint8_t> bytes;
  tip::MakeScriptBytes("FUZZ", text, bytes);
  tip::ReplaceScript(tip::state.SceneScript, std::move(bytes));
  tip::state.reader.pos = tip::state.SceneScript.begin();
}

// Reads items from the line until its end: expressions, or a string or a name at a mode byte.
void ReadItems() {
  while (!tip::state.TipError && tip::SkipBlanks()) {
    const uint8_t* before = tip::state.reader.pos;
    switch (*before) {
      case '$': tip::SkipBlanks(1); tip::ReadStringParam(); break;
      case '#': tip::SkipBlanks(1); tip::ReadIdentifier(tip::kNameLimit); break;
      default: tip::EvaluateExpression(); break;
    }
    if (tip::state.reader.pos == before) ++tip::state.reader.pos;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::SetPort(&headless_port);
  host::state.Reset();
  engine::Startup({});
  tip::LoadResidentText(kDeclarations);
  tip::state.InSceneScript = true;
  tip::state.TipPhase = tip::kSceneRun;
  LoadScene({reinterpret_cast<const char*>(data), size});
  while (!tip::state.TipError && tip::ReadLogicalLine()) {
    const uint8_t* next = tip::state.reader.next_line;
    tip::ReadFromLine();
    ReadItems();
    tip::state.reader.pos = next;
  }
  engine::Shutdown();
  return 0;
}
