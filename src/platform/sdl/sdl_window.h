#pragma once
// The game window: a 640x480 client picture drawn by the software renderer through a BGR24
// streaming texture, whole-number scaled when windowed, fitted with its aspect kept over the
// desktop when full screen (a borderless desktop-sized window; the desktop mode never changes).
#include <SDL_render.h>
#include <SDL_video.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/window.h"
#include "platform/sdl/view_mapping.h"

namespace gfx {
class Bitmap;
}

namespace platform {

class SdlWindow {
 public:
  // Null, with SDL's reason in SDL_GetError, when the window or its renderer cannot be made.
  static std::unique_ptr<SdlWindow> Open(const std::string& title_utf8, int scale,
                                         bool fullscreen);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  uint32_t id() const { return SDL_GetWindowID(window_); }

  // Presents the picture when it is another picture than last time, its change counter moved,
  // or the window asked for a repaint.
  void PresentIfChanged(const gfx::Bitmap* picture);
  // Presents at once (a repaint); no picture shows black.
  void Present(const gfx::Bitmap* picture);
  // Presents only the part of the picture shown last that changed since; false when the window
  // must be presented whole instead (another picture, a repaint due, a scale that is not whole).
  bool PresentArea(const gfx::Bitmap& picture);
  // The two halves of a present: Prepare and PrepareArea upload and draw the picture (or its
  // changed part) into the window's off-screen frame; Show hands the prepared frame to the
  // display, the only step left for the moment it is due.
  void Prepare(const gfx::Bitmap* picture);
  bool PrepareArea(const gfx::Bitmap& picture);
  void Show();
  // The next PresentIfChanged presents whatever the picture's counter says.
  void Invalidate() { dirty_ = true; }

  void SetFullScreen(bool full);
  void SetVisible(bool visible);
  void SetTitle(const std::string& utf8);

  // The game pixel under a window position, clamped to the game picture (below the menu
  // bar's space when windowed).
  GamePoint ToGame(int window_x, int window_y) const;
  // The pixel of the whole frame (menu bar space included) under a window position.
  GamePoint ToFrame(int window_x, int window_y) const;
  // Rows above the game picture that the menu bar takes while windowed.
  void SetTopSpace(int rows);
  int top_space() const { return fullscreen_ ? 0 : top_space_; }
  bool fullscreen() const { return fullscreen_; }
  bool dirty() const { return dirty_; }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, int scale, bool fullscreen);
  bool UploadPicture(const gfx::Bitmap& picture);
  ViewRect CurrentView() const;
  // The size of the last picture shown, the game window's size before the first.
  int PictureWidth() const { return texture_ ? texture_w_ : host::kWindowWidth; }
  int PictureHeight() const { return texture_ ? texture_h_ : host::kWindowHeight; }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int texture_w_ = 0, texture_h_ = 0;
  int scale_;
  bool fullscreen_;
  bool dirty_ = true;
  int top_space_ = 0;
  const gfx::Bitmap* shown_picture_ = nullptr;
  uint64_t shown_changes_ = 0;
  enum class Prepared { Nothing, Whole, Area } prepared_ = Prepared::Nothing;
  SDL_Rect prepared_area_{};
};

}  // namespace platform
