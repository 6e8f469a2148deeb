// Temporary until the script run loop lands: no scene runs, so a game ends at once.
// Delete this file when tip/run.cpp provides these functions.
#include "host/shared_state.h"
#include "tip/run.h"

namespace tip {

int RunScene(std::string_view, std::string_view) {
  host::shell.NextLabel.clear();
  return 0;
}
void UnloadResident() {}
void RaiseError(int) {}

}  // namespace tip
