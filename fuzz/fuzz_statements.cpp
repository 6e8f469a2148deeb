// Arbitrary bytes as the resident script, run as a scene from label main: the load passes, the
// statements, jumps and calls must neither crash nor hang. Each run stops after a budget of
// statements, since a script may loop for ever.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/shared_state.h"
#include "platform/headless/headless_port.h"
#include "tip/run.h"
#include "tip/scene_run.h"
#include "tip/statements.h"

namespace {
platform::HeadlessPort headless_port({});
int statements_left = 0;

void CountStatement() {
  if (--statements_left <= 0) host::lib.QuitRequested = true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::SetPort(&headless_port);
  host::ResetSharedState();
  host::lib.ProgramDir = "/nonexistent/";
  tip::Startup();
  tip::AfterStatement = CountStatement;
  statements_left = 2000;
  if (tip::LoadResidentText({reinterpret_cast<const char*>(data), size})) tip::RunScene("", "main");
  tip::AfterStatement = nullptr;
  tip::Shutdown();
  return 0;
}
