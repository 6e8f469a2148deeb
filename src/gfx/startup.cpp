#include "gfx/startup.h"

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/effects.h"
#include "gfx/font_face.h"
#include "host/display.h"

namespace gfx {

bool Startup(std::string& error) {
  Shutdown();
  return FontsStartup(error);
}

void Shutdown() {
  FontsShutdown();
  ResetEffects();
  ResetAreas();
}

void AdoptDisplayDepth() {
  switch (host::DeviceCaps(host::kCapBitsPerPixel)) {
    case 15: KeyColourMask = 0x070707; break;
    case 16: KeyColourMask = 0x070307; break;
    default: KeyColourMask = 0; break;
  }
}

}  // namespace gfx
