#pragma once
// What the application shell asks of the script system.
#include <string_view>

namespace tip {

void Startup();
void Shutdown();
// Runs one scene from `script` (empty: the resident script) at `label`.
int RunScene(std::string_view script, std::string_view label);
// Forgets the resident script so that the next scene run loads it anew.
void UnloadResident();
// Raises a script error from outside a statement (the main loop's dispatch).
void RaiseError(int code);

}  // namespace tip
