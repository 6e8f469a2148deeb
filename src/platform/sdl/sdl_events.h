#pragma once
// Hands SDL events to the engine's window handlers: keys as virtual keys, the mouse in game
// coordinates, close, repaint and activation.
#include <SDL_events.h>

namespace platform {

class SdlWindow;

// `window` is null once the window is closed; only a quit signal is then still routed.
void RouteEvent(const SDL_Event& event, SdlWindow* window);

}  // namespace platform
