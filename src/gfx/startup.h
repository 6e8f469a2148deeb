#pragma once
// Start-up and shutdown of the raster graphics subsystem.
#include <string>

namespace gfx {

// Opens the text faces. False with `error` (UTF-8, naming the package to install) when the
// Japanese gothic face is missing: the program cannot show its text without it.
bool Startup(std::string& error);
// Frees the faces and glyph caches and resets every state of the subsystem.
void Shutdown();
// Takes the display's depth from the host: on 15- and 16-bit displays the colour key ignores
// the low bits that the display drops.
void AdoptDisplayDepth();

}  // namespace gfx
