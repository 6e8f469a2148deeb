// Arbitrary bytes as the resident script, run as a scene from label main in a small real game
// (fuzz/game: pictures, a map, sounds, place names), so that statements load and draw: the load
// passes, the statements, jumps and calls must neither crash nor hang. Each run stops after a budget of
// statements, since a script may loop for ever, and after a budget of idle milliseconds, since
// message pages and menus wait for input that never comes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/engine.h"
#include "gfx/startup.h"
#include "host/state.h"
#include "platform/headless/headless_port.h"
#include "tip/run.h"
#include "tip/scene_run.h"

namespace {
int statements_left = 0;
int idle_left = 0;

class BudgetPort : public platform::HeadlessPort {
 public:
  using platform::HeadlessPort::HeadlessPort;
  void Idle(uint32_t wake_at) override {
    platform::HeadlessPort::Idle(wake_at);
    if (--idle_left <= 0) host::state.QuitRequested = true;
  }
};
BudgetPort headless_port{platform::HeadlessOptions{}};

void CountStatement() {
  if (--statements_left <= 0) host::state.QuitRequested = true;
}
}  // namespace

// Text drawing opens the fonts on first use; they are closed at exit so that the leak check
// sees the font library's memory returned.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(gfx::Shutdown);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::SetPort(&headless_port);
  host::state.Reset();
  engine::Startup({TIP_FUZZ_GAME_DIR, nullptr});
  tip::scene_run_hooks.after_statement = CountStatement;
  statements_left = 2000;
  idle_left = 300;
  if (tip::LoadResidentText({reinterpret_cast<const char*>(data), size})) tip::RunScene("", "main");
  engine::Shutdown();
  return 0;
}
