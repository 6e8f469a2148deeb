#pragma once
// Start-up and shutdown of the map subsystem.

namespace maps {

// Fresh map and character state, the player record unused.
void Startup();
// Every character goes with its sheet; the map and its pictures are freed.
void Shutdown();

}  // namespace maps
