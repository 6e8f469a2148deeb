#include "gfx/startup.h"

#include "gfx/font_face.h"

namespace gfx {

bool Startup(std::string& error) {
  Shutdown();
  return FontsStartup(error);
}

void Shutdown() { FontsShutdown(); }

}  // namespace gfx
