#pragma once

namespace host {

// Start-up of the display and media services: program directory and device availability. Never fails: an unusable device only leaves its availability flag clear.
void LibraryStartup(const char* program_dir);
void LibraryShutdown();

}  // namespace host
