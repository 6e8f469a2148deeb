#include "gfx/startup.h"

#include "gfx/areas.h"
#include "gfx/effects.h"
#include "gfx/font_face.h"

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

}  // namespace gfx
