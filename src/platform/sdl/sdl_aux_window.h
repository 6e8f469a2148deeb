#pragma once
// One of the shell's small windows beside the game window (the pad, the debug console, a modal
// dialog): a fixed-size window of its own showing a picture at one pixel per pixel.
#include <SDL_render.h>
#include <SDL_video.h>

#include <cstdint>
#include <string>

namespace gfx {
class Bitmap;
}

namespace platform {

class SdlAuxWindow {
 public:
  SdlAuxWindow() = default;
  ~SdlAuxWindow();
  SdlAuxWindow(const SdlAuxWindow&) = delete;
  SdlAuxWindow& operator=(const SdlAuxWindow&) = delete;

  // Creates the window the first time (centred when asked, else at x, y), shows it and sets
  // its caption. `on_top` keeps it above the game window.
  bool Show(const std::string& caption_utf8, int x, int y, int w, int h, bool centred, bool on_top);
  void Hide();
  void Move(int x, int y);
  bool visible() const { return visible_; }
  uint32_t id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
  SDL_Window* handle() const { return window_; }
  void Present(const gfx::Bitmap& picture);
  void Raise();
  // Destroys the window (before SDL shuts down); Show makes it anew.
  void Destroy();

  // What was last drawn, so that a present happens only when it changed.
  uint64_t shown_changes = ~uint64_t{0};

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  int x_ = 0, y_ = 0;
  bool visible_ = false;
};

}  // namespace platform
