/*
 * Owns an SDL window with a software renderer and a single streaming texture, sized to the last
 * picture uploaded, and presents game bitmaps through it. Each present has two steps: Prepare or
 * PrepareArea clears, uploads and draws into the renderer, then Show hands the result to the
 * display, either whole or as one changed rectangle. The picture last shown, its change counter
 * and the dirty flag persist between calls. PresentIfChanged uses them to skip presents with
 * nothing new, and PrepareArea uses them to refuse a partial update when a whole one is due.
 * Resizes, full-screen switches and showing the window set the dirty flag, and window positions
 * map back to frame or game pixels through CurrentView.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>

#include "gfx/bitmap.h"

namespace platform {

namespace {
constexpr Uint32 kFullScreenFlag = SDL_WINDOW_FULLSCREEN_DESKTOP;

// Any requested scale becomes 1 to 4 before it sizes the window: 0 or a negative gives 1, and 7
// gives 4.
int ClampScale(int scale) { return std::clamp(scale, 1, 4); }
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title_utf8, int scale,
                                           bool fullscreen) {
  scale = ClampScale(scale);
  // Full screen uses the desktop-sized flag, so the display mode itself is left alone; the scaled
  // size below is what a windowed start gets.
  Uint32 flags = SDL_WINDOW_SHOWN | (fullscreen ? kFullScreenFlag : 0);
  SDL_Window* window =
      SDL_CreateWindow(title_utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       host::kWindowWidth * scale, host::kWindowHeight * scale, flags);
  if (!window) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // The window made a step earlier is destroyed here, so a failed renderer returns null without
  // leaving a window behind.
  if (!renderer) {
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it; the object is made with new
  // inside the class's own member.
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, scale, fullscreen));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, int scale, bool fullscreen)
    : window_(window), renderer_(renderer), scale_(scale), fullscreen_(fullscreen) {}

SdlWindow::~SdlWindow() {
  // The texture is created on the first upload and may still be null; it goes first, then the
  // renderer it was made from, then the window.
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::PresentIfChanged(const gfx::Bitmap* picture) {
  // Skipped only when no repaint is due, the very same pointer comes back and its counter has not
  // moved; a repeated null also skips. Example: bitmap shown at count 7, now at 8, presents.
  if (!dirty_ && picture == shown_picture_ && (!picture || picture->change_count() == shown_changes_))
    return;
  Present(picture);
}

bool SdlWindow::UploadPicture(const gfx::Bitmap& picture) {
  // The texture is remade only when the picture size changes; on failure both sizes drop to 0, so
  // the next call retries and PictureWidth falls back to the game size.
  if (!texture_ || texture_w_ != picture.width() || texture_h_ != picture.height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width(), picture.height());
    texture_w_ = texture_ ? picture.width() : 0;
    texture_h_ = texture_ ? picture.height() : 0;
    if (!texture_) return false;
  }
  // The bitmap's stride is passed as the pitch, so any padding at the end of a row is stepped
  // over; success means SDL returned 0.
  return SDL_UpdateTexture(texture_, nullptr, picture.data(), static_cast<int>(picture.stride())) == 0;
}

void SdlWindow::Present(const gfx::Bitmap* picture) {
  Prepare(picture);
  Show();
}

bool SdlWindow::PresentArea(const gfx::Bitmap& picture) {
  if (!PrepareArea(picture)) return false;
  Show();
  return true;
}

// The software renderer draws into the window's surface, which reaches the display only when
// the surface is updated: flushing the renderer leaves just that update for Show.
void SdlWindow::Prepare(const gfx::Bitmap* picture) {
  // The picture and its counter are recorded before drawing, so later comparisons refer to this
  // frame even when the upload below fails.
  dirty_ = false;
  shown_picture_ = picture;
  shown_changes_ = picture ? picture->change_count() : 0;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The black clear fills the bars around a fitted picture and is all that shows for a null or
  // empty picture.
  SDL_RenderClear(renderer_);
  if (picture && !picture->empty() && UploadPicture(*picture)) {
    ViewRect view = CurrentView();
    SDL_Rect target{view.x, view.y, view.w, view.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  }
  SDL_RenderFlush(renderer_);
  prepared_ = Prepared::Whole;
}

bool SdlWindow::PrepareArea(const gfx::Bitmap& picture) {
  // A partial update is only possible when the texture already holds this very bitmap at its size
  // and no repaint is pending.
  if (dirty_ || &picture != shown_picture_ || !texture_ || texture_w_ != picture.width() ||
      texture_h_ != picture.height())
    return false;
  const ViewRect view = CurrentView();
  // Each source pixel must cover a whole block: a 1280x960 view over 640x480 gives 2 and 2, while
  // 1440x1080 over 640x480 leaves 160 over and refuses.
  if (view.w % texture_w_ != 0 || view.h % texture_h_ != 0) return false;
  const gfx::Rect area = picture.ChangedSince(shown_changes_);
  // Nothing changed: true, with nothing drawn and the prepared state untouched.
  if (area.empty()) return true;
  const SDL_Rect source{area.left, area.top, area.width(), area.height()};
  // BGR24 takes 3 bytes per pixel, so the source starts 3 * left bytes into the area's top row.
  if (SDL_UpdateTexture(texture_, &source, picture.row(area.top) + area.left * 3, static_cast<int>(picture.stride())) != 0)
    return false;
  // The counter moves only after a successful upload, so a failed one leaves the same area to be
  // sent again.
  shown_changes_ = picture.change_count();
  const int scale_x = view.w / texture_w_, scale_y = view.h / texture_h_;
  // Example: view at (0, 40) with scale 2, changed area at (10, 5) sized 4x3, gives target (20,
  // 50, 8, 6).
  const SDL_Rect target{view.x + source.x * scale_x, view.y + source.y * scale_y, source.w * scale_x, source.h * scale_y};
  SDL_RenderCopy(renderer_, texture_, &source, &target);
  SDL_RenderFlush(renderer_);
  prepared_area_ = target;
  prepared_ = Prepared::Area;
  return true;
}

void SdlWindow::Show() {
  if (prepared_ == Prepared::Whole) SDL_RenderPresent(renderer_);
  // Only the changed part of the surface goes to the screen.
  if (prepared_ == Prepared::Area) SDL_UpdateWindowSurfaceRects(window_, &prepared_area_, 1);
  // Resetting makes a second Show without a new prepare do nothing.
  prepared_ = Prepared::Nothing;
}

ViewRect SdlWindow::CurrentView() const {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // Windowed uses whole multiples of the picture size; full screen allows any factor.
  return FitPicture(out_w, out_h, PictureWidth(), PictureHeight(), !fullscreen_);
}

GamePoint SdlWindow::ToGame(int window_x, int window_y) const {
  GamePoint at = ToFrame(window_x, window_y);
  // The menu bar's rows are subtracted (none in full screen) and the result is clamped, so clicks
  // over the bar land on game row 0.
  at.y = std::clamp(at.y - top_space(), 0, host::kWindowHeight - 1);
  return at;
}

void SdlWindow::SetTopSpace(int rows) {
  if (rows == top_space_) return;
  top_space_ = rows;
  if (!fullscreen_) SDL_SetWindowSize(window_, host::kWindowWidth * scale_, (host::kWindowHeight + rows) * scale_);
  dirty_ = true;
}

GamePoint SdlWindow::ToFrame(int window_x, int window_y) const {
  int window_w = 0, window_h = 0, out_w = 0, out_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  // Window positions are in window points; the renderer may have more pixels than points.
  int x = window_w > 0 ? static_cast<int>(static_cast<int64_t>(window_x) * out_w / window_w) : 0;
  // Both products widen to 64 bits before dividing; a zero-sized window maps to 0. Example: 640
  // points over 1280 pixels turn 100 into 200.
  int y = window_h > 0 ? static_cast<int>(static_cast<int64_t>(window_y) * out_h / window_h) : 0;
  return OutputToGame(CurrentView(), PictureWidth(), PictureHeight(), x, y);
}

void SdlWindow::SetFullScreen(bool full) {
  if (full == fullscreen_) return;
  fullscreen_ = full;
  if (full) {
    SDL_SetWindowFullscreen(window_, kFullScreenFlag);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // Leaving full screen restores the scaled windowed size, the menu bar's rows included.
    SDL_SetWindowSize(window_, host::kWindowWidth * scale_, (host::kWindowHeight + top_space_) * scale_);
  }
  dirty_ = true;
}

void SdlWindow::SetVisible(bool visible) {
  if (visible) {
    SDL_ShowWindow(window_);
    // Showing asks for a whole repaint on the next PresentIfChanged; hiding needs none.
    dirty_ = true;
  } else {
    SDL_HideWindow(window_);
  }
}

void SdlWindow::SetTitle(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

}  // namespace platform
