/*
 * Holds the one scene state and, at start-up, resets it, records the window canvas and creates the
 * scene buffers.
 */
#include "scene/state.h"

namespace scene {

State state;

void Startup(gfx::Bitmap* window) {
  state.Reset();
  state.WindowCanvas = window;
  CreateSceneBuffers();
}

}  // namespace scene
