#include "platform/sdl/sdl_events.h"

#include "host/state.h"
#include "host/window.h"
#include "platform/common/state.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

namespace {
static_assert(SDL_NUM_SCANCODES <= kScancodeCount);

bool ValidScancode(SDL_Scancode scancode) {
  return scancode >= 0 && scancode < SDL_NUM_SCANCODES;
}

void RouteKey(const SDL_KeyboardEvent& key, bool down) {
  SDL_Scancode scancode = key.keysym.scancode;
  if (ValidScancode(scancode)) state.held_keys[scancode] = down;
  int vk = VirtualKeyFromSdl(key.keysym.sym, scancode);
  if (vk == 0) return;
  if (down) {
    host::DeliverKeyDown(vk);  // key repeats arrive again, as key-down messages do
    return;
  }
  SDL_Scancode other = PairedModifier(scancode);
  if (other != SDL_SCANCODE_UNKNOWN && state.held_keys[other]) return;
  host::DeliverKeyUp(vk);
}

bool ButtonFromSdl(Uint8 sdl_button, host::MouseButton& button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: button = host::MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = host::MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = host::MouseButton::Middle; return true;
    default: return false;
  }
}

void RouteButton(const SDL_MouseButtonEvent& event, const SdlWindow& window, bool down) {
  host::MouseButton button;
  if (!ButtonFromSdl(event.button, button)) return;
  GamePoint at = window.ToGame(event.x, event.y);
  if (down)
    host::DeliverMouseDown(button, at.x, at.y);
  else
    host::DeliverMouseUp(button, at.x, at.y);
}

void RequestClose() {
  if (host::handlers.CloseRequested)
    host::handlers.CloseRequested();
  else
    host::state.QuitRequested = true;
}

void RouteWindowEvent(const SDL_WindowEvent& event, SdlWindow& window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      if (host::handlers.Paint) host::handlers.Paint();
      window.Invalidate();  // the port presents the frame with its menu bar at once
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      window.Invalidate();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      RequestClose();
      break;
    default:
      break;
  }
}
}  // namespace

void RouteEvent(const SDL_Event& event, SdlWindow* window) {
  if (event.type == SDL_QUIT) {
    // A quit signal (SIGINT, SIGTERM, the session ending): nobody may be there to answer a
    // question, so the program is already quitting when its close handling runs; that closes
    // without asking and the engine unwinds and shuts down as always.
    host::state.QuitRequested = true;
    RequestClose();
    return;
  }
  if (!window) return;
  switch (event.type) {
    case SDL_KEYDOWN: RouteKey(event.key, true); break;
    case SDL_KEYUP: RouteKey(event.key, false); break;
    case SDL_MOUSEBUTTONDOWN: RouteButton(event.button, *window, true); break;
    case SDL_MOUSEBUTTONUP: RouteButton(event.button, *window, false); break;
    case SDL_MOUSEMOTION: {
      GamePoint at = window->ToGame(event.motion.x, event.motion.y);
      host::DeliverMouseMove(at.x, at.y);
      break;
    }
    case SDL_WINDOWEVENT:
      if (event.window.windowID == window->id()) RouteWindowEvent(event.window, *window);
      break;
    default:
      break;
  }
}

}  // namespace platform
