// Arbitrary bytes as script text: the logical-line reader (in every phase), the raw-line skip
// and blank skipping must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace {
platform::HeadlessPort headless_port({});

void Load(std::string_view text) {
  std::vector<uint8_t> bytes;
  tip::MakeScriptBytes("FUZZ", text, bytes);
  tip::ReplaceScript(tip::state.SceneScript, std::move(bytes));
  tip::state.reader.pos = tip::state.SceneScript.begin();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte chooses the phase, so an empty input has nothing to read.
  if (size == 0) return 0;
  host::SetPort(&headless_port);
  host::state.Reset();
  engine::Startup({});
  tip::state.InSceneScript = true;
  constexpr int kPhases[] = {tip::kFirstPass, tip::kSecondPass, tip::kSceneRun};
  // The phase is data[0] % 3, so byte 4 gives kSecondPass; the remaining bytes are the script
  // text.
  tip::state.TipPhase = kPhases[data[0] % 3];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  Load(text);
  while (tip::ReadLogicalLine()) {
    const uint8_t* next = tip::state.reader.next_line;
    tip::ReadFromLine();
    while (tip::SkipBlanks(1)) {
    }
    // Resumes at the next logical line saved before reading, whatever position the blank skipping
    // left behind.
    tip::state.reader.pos = next;
  }
  // Clears any error left by the first loop, so the raw-line skip runs over the same text from its
  // start.
  tip::ClearError();
  Load(text);
  while (tip::SkipRawLine()) {
  }
  engine::Shutdown();
  return 0;
}
