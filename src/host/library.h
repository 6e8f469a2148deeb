#pragma once

namespace host {

// Start-up of the display and media services: program directory, key colour mask, device
// availability. Never fails: an unusable device only leaves its availability flag clear.
void LibraryStartup(const char* program_dir);
void LibraryShutdown();

}  // namespace host
