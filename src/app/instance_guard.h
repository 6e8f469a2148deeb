#pragma once
#include <string>

namespace app {

// The single-instance guard: an advisory lock on a file named after the mutex name in the
// user's runtime directory. Answers false when another copy holds it.
bool AcquireInstanceGuard(const std::string& name);
void ReleaseInstanceGuard();

}  // namespace app
