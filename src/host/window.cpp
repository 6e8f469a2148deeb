/*
 * Routes the ports' input events to the application. A key or button press first updates the
 * held-key table; then a modal window may take it, and only otherwise does the installed handler,
 * if set, receive it. Presses and releases over the shown video panel go to the panel handlers
 * when those are set. The window picture pointer is kept here for the ports to present.
 */
#include "host/window.h"

#include "host/keyboard.h"
#include "host/shell_windows.h"
#include "host/video_panel.h"

namespace host {

WindowHandlers handlers;

namespace {
// Wiring rather than state: the engine assembly installs it at start-up and removes it at shutdown.
gfx::Bitmap* window_picture = nullptr;

int ButtonKey(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return vk::LButton;
    case MouseButton::Right: return vk::RButton;
    case MouseButton::Middle: return vk::MButton;
  }
  // Reached only for a value outside the three enumerators.
  return vk::LButton;
}
}  // namespace

void SetWindowPicture(gfx::Bitmap* picture) { window_picture = picture; }
gfx::Bitmap* WindowPicture() { return window_picture; }

void DeliverKeyDown(int key) {
  // The held state is updated before the modal check, so it stays right even while a modal window
  // takes the key.
  SetKeyHeld(key, true);
  if (ModalKeyDown(key)) return;
  if (handlers.KeyDown) handlers.KeyDown(key);
}

void DeliverKeyUp(int key) {
  SetKeyHeld(key, false);
  if (ModalKeyUp(key)) return;
  if (handlers.KeyUp) handlers.KeyUp(key);
}

void DeliverMouseDown(MouseButton button, int x, int y) {
  SetKeyHeld(ButtonKey(button), true);
  // Unlike keys, mouse events are not offered to a modal window at all; they are dropped while one
  // is on top.
  if (TopModalWindow()) return;
  if (handlers.PanelMouseDown && InVideoPanel(x, y))
    handlers.PanelMouseDown(button, x, y);
  else if (handlers.MouseDown)
    handlers.MouseDown(button, x, y);
}

void DeliverMouseUp(MouseButton button, int x, int y) {
  SetKeyHeld(ButtonKey(button), false);
  if (TopModalWindow()) return;
  if (handlers.PanelMouseUp && InVideoPanel(x, y))
    handlers.PanelMouseUp(button, x, y);
  else if (handlers.MouseUp)
    handlers.MouseUp(button, x, y);
}

void DeliverMouseMove(int x, int y) {
  if (TopModalWindow()) return;
  if (handlers.MouseMove) handlers.MouseMove(x, y);
}

}  // namespace host
