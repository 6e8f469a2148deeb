/*
 * Owns one SDL window with a software renderer and a streaming texture of the window's size. Show
 * creates or updates it, Present copies a picture through the texture onto the window, and Destroy
 * frees all three.
 */
#include "platform/sdl/sdl_aux_window.h"

#include <algorithm>

#include "gfx/bitmap.h"

namespace platform {

SdlAuxWindow::~SdlAuxWindow() { Destroy(); }

void SdlAuxWindow::Destroy() {
  // Texture and renderer go before the window they belong to; nulling the pointers makes a second
  // call harmless.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  visible_ = false;
}

bool SdlAuxWindow::Show(const std::string& caption_utf8, int x, int y, int w, int h, bool centred,
                        bool on_top) {
  // The texture is fixed at the window's size, so a new size rebuilds everything.
  if (window_ && (w != w_ || h != h_)) Destroy();
  if (!window_) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR | (on_top ? SDL_WINDOW_ALWAYS_ON_TOP : 0);
    int at_x = centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : x;
    int at_y = centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : y;
    window_ = SDL_CreateWindow(caption_utf8.c_str(), at_x, at_y, w, h, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // If the renderer cannot be made, the window still counts as shown and Present does nothing.
    if (renderer_) texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING, w, h);
    w_ = w;
    h_ = h;
    x_ = x;
    y_ = y;
    // All ones makes the next comparison see a change, so a new or newly shown window gets drawn.
    shown_changes = ~uint64_t{0};
  } else {
    SDL_SetWindowTitle(window_, caption_utf8.c_str());
    if (!centred && (x != x_ || y != y_)) Move(x, y);
  }
  if (!visible_) {
    SDL_ShowWindow(window_);
    visible_ = true;
    shown_changes = ~uint64_t{0};
  }
  return true;
}

void SdlAuxWindow::Hide() {
  if (window_ && visible_) SDL_HideWindow(window_);
  visible_ = false;
}

void SdlAuxWindow::Move(int x, int y) {
  x_ = x;
  y_ = y;
  if (window_) SDL_SetWindowPosition(window_, x, y);
}

void SdlAuxWindow::Raise() {
  if (window_ && visible_) SDL_RaiseWindow(window_);
}

void SdlAuxWindow::Present(const gfx::Bitmap& picture) {
  if (!renderer_ || !texture_ || picture.empty()) return;
  // Copies only the part that both picture and window cover, reading rows at the picture's stride.
  SDL_Rect area{0, 0, std::min(picture.width(), w_), std::min(picture.height(), h_)};
  SDL_UpdateTexture(texture_, &area, picture.data(), static_cast<int>(picture.stride()));
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &area, &area);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
