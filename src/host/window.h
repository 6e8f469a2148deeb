#pragma once
// The game window as the engine sees it: its 640x480 picture and the handlers that its events
// go to. The ports call the handlers; the application installs them.
#include <cstdint>
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace host {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct WindowHandlers {
  void (*KeyDown)(int vk) = nullptr;
  void (*KeyUp)(int vk) = nullptr;
  void (*MouseDown)(MouseButton button, int x, int y) = nullptr;
  void (*MouseUp)(MouseButton button, int x, int y) = nullptr;
  void (*MouseMove)(int x, int y) = nullptr;
  // Presses and releases over the shown video panel go here instead (when set).
  void (*PanelMouseDown)(MouseButton button, int x, int y) = nullptr;
  void (*PanelMouseUp)(MouseButton button, int x, int y) = nullptr;
  void (*CloseRequested)() = nullptr;  // the user asked to close the window
  void (*Paint)() = nullptr;           // the window must be drawn anew from the engine's picture
  void (*Activate)(bool active) = nullptr;
  // The headless `menu` line: drops the item's menu down, then chooses it.
  void (*MenuCommand)(std::string_view component) = nullptr;
  // The drawn menu bar: a top menu dropped down, an item chosen.
  void (*MenuOpened)(std::string_view top_menu) = nullptr;
  void (*MenuChosen)(std::string_view component) = nullptr;
  // The pad's or the debug console's key releases, and their close buttons.
  void (*ShellKeyUp)(int vk) = nullptr;
  void (*ShellClose)(int shell_window_kind) = nullptr;
  // Alt+Enter.
  void (*ToggleDisplay)() = nullptr;
};

extern WindowHandlers handlers;

// The window's client picture (WindowCanvas's bitmap). The ports present it when its change
// counter moved since the last present.
void SetWindowPicture(gfx::Bitmap* picture);
gfx::Bitmap* WindowPicture();

// Called by ports: keeps the key-state table in step and forwards to the handlers.
void DeliverKeyDown(int vk);
void DeliverKeyUp(int vk);
void DeliverMouseDown(MouseButton button, int x, int y);
void DeliverMouseUp(MouseButton button, int x, int y);
void DeliverMouseMove(int x, int y);

}  // namespace host
