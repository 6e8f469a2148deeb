/*
 * Startup calls Shutdown first, so a repeated start closes the fonts and resets the shared state
 * before the faces are opened again. AdoptDisplayDepth sets the colour-key mask from the host's
 * bits per pixel; any depth other than 15 or 16 clears it.
 */
#include "gfx/startup.h"

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/effects.h"
#include "gfx/font_face.h"
#include "gfx/state.h"
#include "host/display.h"

namespace gfx {

bool Startup(std::string& error) {
  Shutdown();
  return FontsStartup(error);
}

void Shutdown() {
  FontsShutdown();
  state.Reset();
}

void AdoptDisplayDepth() {
  switch (host::DeviceCaps(host::kCapBitsPerPixel)) {
    case 15: state.KeyColourMask = 0x070707; break;
    case 16: state.KeyColourMask = 0x070307; break;
    default: state.KeyColourMask = 0; break;
  }
}

}  // namespace gfx
