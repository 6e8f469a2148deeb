#pragma once
// The shell around the game picture on the real host: the menu bar drawn into the window's
// frame, and the pad, debug console and modal dialogs as windows of their own. It takes the
// events that belong to them before the game sees any.
#include <SDL_events.h>
#include <SDL_mouse.h>

#include <array>
#include <cstdint>
#include <set>

#include "gfx/bitmap.h"
#include "host/shell_windows.h"
#include "platform/sdl/sdl_aux_window.h"
#include "platform/widgets/menu_bar_widget.h"
#include "platform/widgets/shell_window_drawing.h"

namespace platform {

class SdlWindow;

class SdlShell {
 public:
  // True when the event was the shell's (the game must not see it).
  bool HandleEvent(const SDL_Event& event, SdlWindow& main);
  // Makes the frame (game picture, menu bar, open menus) ready in the game window when anything
  // in it changed, for SdlWindow::Show to hand to the display, and brings the other windows up
  // to date. Answers whether there is a frame to show.
  bool Prepare(SdlWindow& main, const gfx::Bitmap* picture);
  void MenuChanged() { menu_dirty_ = true; }
  void ShellWindowsChanged() { shell_dirty_ = true; }
  const gfx::Bitmap& frame() const { return frame_; }
  void FocusPad();
  // Shows and hides the windows as the shell's state says now (otherwise done at the next present).
  void SyncWindows();
  // Destroys the other windows and the cursor before SDL shuts down.
  void Release();

 private:
  bool HandleMainKey(const SDL_KeyboardEvent& key);
  bool HandleMainMouse(const SDL_Event& event, SdlWindow& main);
  bool HandleAuxEvent(const SDL_Event& event, host::ShellWindowKind kind);
  void Apply(const widgets::MenuAction& action);
  bool BarShown(const SdlWindow& main) const;
  void Compose(SdlWindow& main, const gfx::Bitmap* picture);
  bool PrepareChangedArea(SdlWindow& main, const gfx::Bitmap& picture);
  void SyncWindow(host::ShellWindowKind kind);
  bool FindAux(uint32_t window_id, host::ShellWindowKind& kind) const;
  bool ScrollKey(host::ShellWindowKind kind, int vk);
  void SetCursor(bool no_entry);

  widgets::MenuBarWidget menu_;
  gfx::Bitmap frame_;
  bool menu_dirty_ = true;
  bool shell_dirty_ = true;
  const gfx::Bitmap* composed_picture_ = nullptr;
  uint64_t composed_changes_ = 0;
  bool alt_alone_ = false;
  SDL_Cursor* no_entry_cursor_ = nullptr;
  std::set<int> swallowed_releases_;  // scancodes whose presses the shell took
  std::array<SdlAuxWindow, host::kShellWindowCount> aux_;
  std::array<gfx::Bitmap, host::kShellWindowCount> pictures_;
  std::array<widgets::TextScroll, host::kShellWindowCount> scroll_;
  std::array<uint64_t, host::kShellWindowCount> scroll_changes_{};
};

}  // namespace platform
