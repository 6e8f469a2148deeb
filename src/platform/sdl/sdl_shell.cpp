/*
 * Routes SDL events between the game window and the shell's own windows, and builds the game
 * window's frame from the game picture with the menu bar drawn over or above it. HandleEvent picks
 * the target by the event's window id: aux windows go to HandleAuxEvent, keys and mouse on the
 * main window go to the menu bar, and any event it answers false for is left for the game. Prepare
 * runs before a present: it first syncs the aux windows, then either copies just the changed area
 * of an unchanged picture or recomposes the whole frame. Change counters kept per window kind let
 * an unchanged picture or window skip all drawing.
 */
#include "platform/sdl/sdl_shell.h"

#include <SDL_mouse.h>

#include <cstring>

#include "host/debug_sink.h"
#include "host/keyboard.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/window.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

namespace {
using host::ShellWindowKind;

// aux_, pictures_, scroll_ and scroll_changes_ are indexed by this value, so every kind must be
// below kShellWindowCount.
size_t Index(ShellWindowKind kind) { return static_cast<size_t>(kind); }
// Every kind other than pad and console counts as a modal dialog: it gets key events rather than
// held-key state, and closing it closes the top modal window.
bool Modal(ShellWindowKind kind) { return kind != ShellWindowKind::Pad && kind != ShellWindowKind::Console; }
bool Scrolled(ShellWindowKind kind) { return kind == ShellWindowKind::Console || kind == ShellWindowKind::Viewer; }
int KeyOf(const SDL_KeyboardEvent& key) { return VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode); }

// Event types that carry no window answer 0, which HandleEvent treats as the main window's.
uint32_t EventWindow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_WINDOWEVENT: return event.window.windowID;
    default: return 0;
  }
}
}  // namespace

// The kind is the window's position in aux_; id 0 never matches, so window-less events never reach
// an aux window.
bool SdlShell::FindAux(uint32_t window_id, ShellWindowKind& kind) const {
  if (window_id == 0) return false;
  for (size_t i = 0; i < aux_.size(); ++i) {
    if (aux_[i].id() != window_id) continue;
    kind = static_cast<ShellWindowKind>(i);
    return true;
  }
  return false;
}

bool SdlShell::HandleEvent(const SDL_Event& event, SdlWindow& main) {
  uint32_t window_id = EventWindow(event);
  ShellWindowKind kind;
  if (FindAux(window_id, kind)) {
    // A click on the pad of a windowed game hands the keyboard back to the game window.
    if (kind == ShellWindowKind::Pad && event.type == SDL_MOUSEBUTTONUP && !main.fullscreen())
      SDL_SetWindowInputFocus(main.handle());
    return HandleAuxEvent(event, kind);
  }
  // Events of some other SDL window are not the shell's; the caller routes them to the game.
  if (window_id != 0 && window_id != main.id()) return false;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleMainKey(event.key);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMainMouse(event, main);
    default: return false;
  }
}

// Pressing and releasing Alt with no other key between toggles the menu's keyboard mode when no
// modal window is up; any other key press or any release clears alt_alone_.
bool SdlShell::HandleMainKey(const SDL_KeyboardEvent& key) {
  int scancode = key.keysym.scancode;
  SDL_Keycode sym = key.keysym.sym;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  bool is_alt = sym == SDLK_LALT || sym == SDLK_RALT;
  if (key.type == SDL_KEYUP) {
    // A release whose press the shell took is taken as well, so the game never sees a release
    // without its press.
    if (swallowed_releases_.erase(scancode)) return true;
    if (is_alt && alt_alone_ && !host::TopModalWindow()) Apply(menu_.ToggleKeyboardMode());
    alt_alone_ = false;
    return false;
  }
  if (is_alt) {
    // A repeat leaves alt_alone_ as it is, so holding Alt after another key does not re-arm it.
    if (!key.repeat) alt_alone_ = true;
    return false;
  }
  alt_alone_ = false;
  if (host::TopModalWindow()) return false;  // the modal window takes the key
  auto take = [this, scancode](const widgets::MenuAction& action) {
    swallowed_releases_.insert(scancode);
    Apply(action);
    return true;
  };
  if (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) {
    swallowed_releases_.insert(scancode);
    if (host::handlers.ToggleDisplay) host::handlers.ToggleDisplay();
    return true;
  }
  int vk = KeyOf(key);
  // While a menu is active every key is taken, even one the menu does nothing with, since take
  // always answers true.
  if (menu_.Active()) return take(menu_.Key(vk));
  if (sym == SDLK_F10) return take(menu_.ToggleKeyboardMode());
  // Only a letter that opens some menu is taken; Alt with any other letter goes on to the game.
  if (alt && vk >= 'A' && vk <= 'Z') {
    widgets::MenuAction opened = menu_.OpenByAccelerator(static_cast<char>(vk));
    if (opened.taken) return take(opened);
  }
  return false;
}

bool SdlShell::HandleMainMouse(const SDL_Event& event, SdlWindow& main) {
  // Motion over the game window restores the default cursor, which the pad may have switched to
  // no-entry.
  if (event.type == SDL_MOUSEMOTION) SetCursor(false);
  if (host::TopModalWindow()) return false;
  bool bar = BarShown(main);
  int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
  int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
  GamePoint at = main.ToFrame(x, y);
  widgets::MenuAction action;
  if (event.type == SDL_MOUSEMOTION)
    action = menu_.MouseMove(at.x, at.y, bar);
  else if (event.type == SDL_MOUSEBUTTONDOWN)
    action = menu_.MouseDown(at.x, at.y, bar);
  else
    action = menu_.MouseUp(at.x, at.y, bar);
  // A mouse event over the bar or an open menu is the shell's even when the menu does nothing with
  // it, so the game gets no clicks on the menu area.
  if (!action.taken && menu_.Covers(at.x, at.y, bar)) action.taken = true;
  Apply(action);
  return action.taken;
}

// Moves by a line, by a page of the rows the window's height shows, or to the top; End follows the
// last line instead. Nothing is clamped here: SyncWindow clamps before drawing. Other keys answer
// false and reach the window as input.
bool SdlShell::ScrollKey(ShellWindowKind kind, int vk) {
  namespace k = host::vk;
  widgets::TextScroll& scroll = scroll_[Index(kind)];
  int page = widgets::TextRowsShown(host::GetShellWindow(kind).height);
  switch (vk) {
    case k::Up: scroll.top -= 1; break;
    case k::Down: scroll.top += 1; break;
    case k::Prior: scroll.top -= page; break;
    case k::Next: scroll.top += page; break;
    case k::Home: scroll.top = 0; break;
    // Bumping the counter changes the value SyncWindow compares, so the window is redrawn.
    case k::End: scroll.follow = true; ++scroll_changes_[Index(kind)]; return true;
    case k::Left: scroll.left -= 1; break;
    case k::Right: scroll.left += 1; break;
    default: return false;
  }
  // Any manual move stops following the last line.
  scroll.follow = false;
  ++scroll_changes_[Index(kind)];
  return true;
}

bool SdlShell::HandleAuxEvent(const SDL_Event& event, ShellWindowKind kind) {
  host::ShellWindow& window = host::GetShellWindow(kind);
  size_t i = Index(kind);
  switch (event.type) {
    case SDL_KEYDOWN: {
      int vk = KeyOf(event.key);
      if (Scrolled(kind) && ScrollKey(kind, vk)) return true;
      // The pad and console set held-key state that the game reads; modal windows get a key press
      // instead.
      if (Modal(kind))
        host::DeliverKeyDown(vk);
      else
        host::SetKeyHeld(vk, true);
      return true;
    }
    case SDL_KEYUP: {
      int vk = KeyOf(event.key);
      if (Modal(kind)) {
        host::DeliverKeyUp(vk);
      } else {
        host::SetKeyHeld(vk, false);
        if (host::handlers.ShellKeyUp) host::handlers.ShellKeyUp(vk);
      }
      return true;
    }
    case SDL_MOUSEWHEEL:
      if (Scrolled(kind)) {
        // One wheel notch is three lines, and a positive y scrolls up: y = 2 moves top back by 6.
        scroll_[i].top -= 3 * event.wheel.y;
        scroll_[i].follow = false;
        ++scroll_changes_[i];
      }
      return true;
    case SDL_MOUSEMOTION:
      if (kind == ShellWindowKind::Pad) {
        window.pointer_x = event.motion.x;
        window.pointer_y = event.motion.y;
      }
      // The no-entry cursor shows only over the pad, and only while the pad window asks for it.
      SetCursor(kind == ShellWindowKind::Pad && window.no_entry_cursor);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (kind == ShellWindowKind::Pad) {
        window.pointer_x = event.button.x;
        window.pointer_y = event.button.y;
        if (event.button.button == SDL_BUTTON_LEFT) host::SetKeyHeld(host::vk::LButton, down);
        if (event.button.button == SDL_BUTTON_RIGHT) host::SetKeyHeld(host::vk::RButton, down);
      }
      widgets::ButtonPlace ok = widgets::OkButton(window);
      // Releasing the left button inside a modal window's OK button delivers a whole Return press
      // and release, as Enter would.
      if (Modal(kind) && !down && event.button.button == SDL_BUTTON_LEFT && event.button.x >= ok.x &&
          event.button.x < ok.x + ok.w && event.button.y >= ok.y && event.button.y < ok.y + ok.h) {
        host::DeliverKeyDown(host::vk::Return);
        host::DeliverKeyUp(host::vk::Return);
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (Modal(kind))
          host::CloseTopModalWindow();
        else if (host::handlers.ShellClose)
          host::handlers.ShellClose(static_cast<int>(kind));
      } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && kind == ShellWindowKind::Pad) {
        window.pointer_x = window.pointer_y = host::kOutside;
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // All ones compares unequal to the window's change value unless that value is all ones, so
        // the next SyncWindow presents the window again.
        aux_[i].shown_changes = ~uint64_t{0};
        shell_dirty_ = true;
      }
      return true;
    default: return false;
  }
}

// A chosen item also marks the menu for redrawing after the handler is told.
void SdlShell::Apply(const widgets::MenuAction& action) {
  if (action.redraw) menu_dirty_ = true;
  if (!action.dropped.empty() && host::handlers.MenuOpened) host::handlers.MenuOpened(action.dropped);
  if (!action.chosen.empty() && host::handlers.MenuChosen) {
    menu_dirty_ = true;
    host::handlers.MenuChosen(action.chosen);
  }
}

// With top space the bar sits above the picture; with none it is drawn over the picture only when
// the game state asks for it.
bool SdlShell::BarShown(const SdlWindow& main) const { return main.top_space() > 0 || host::state.MenuBarShown; }

// Picture rows are copied three bytes a pixel into frame rows shifted down by the top space: with
// a top space of 20, picture row 0 lands in frame row 20. A missing or wrongly sized picture gives
// black rows.
void SdlShell::Compose(SdlWindow& main, const gfx::Bitmap* picture) {
  int top = main.top_space();
  int height = host::kWindowHeight + top;
  if (frame_.width() != host::kWindowWidth || frame_.height() != height)
    frame_ = gfx::Bitmap(host::kWindowWidth, height, gfx::PixelFormat::Device);
  bool fits = picture && picture->width() == host::kWindowWidth && picture->height() == host::kWindowHeight;
  for (int y = 0; y < host::kWindowHeight; ++y) {
    uint8_t* row = frame_.row(y + top);
    if (fits)
      std::memcpy(row, picture->row(y), 3 * host::kWindowWidth);
    else
      std::memset(row, 0, 3 * host::kWindowWidth);
  }
  menu_.Draw(frame_, BarShown(main));
}

// SyncWindows runs first, so the aux windows are updated even when the game frame needs nothing.
bool SdlShell::Prepare(SdlWindow& main, const gfx::Bitmap* picture) {
  SyncWindows();
  const bool same_picture = !menu_dirty_ && !main.dirty() && picture == composed_picture_;
  // Nothing to prepare: the same picture (or none) with the same change count, and neither the
  // menu nor the window marked dirty.
  if (same_picture && (!picture || picture->change_count() == composed_changes_)) return false;
  // Only the picture's contents changed: the changed area alone is tried first.
  if (same_picture && PrepareChangedArea(main, *picture)) return true;
  menu_dirty_ = false;
  composed_picture_ = picture;
  composed_changes_ = picture ? picture->change_count() : 0;
  Compose(main, picture);
  main.Prepare(&frame_);
  return true;
}

// When only part of the same picture changed and nothing is drawn over the picture: that part
// alone goes into the frame and onto the screen (a blinking page marker).
bool SdlShell::PrepareChangedArea(SdlWindow& main, const gfx::Bitmap& picture) {
  const int top = main.top_space();
  // An open menu, or a bar drawn over the picture, lies on picture pixels that copying an area
  // would overwrite, so the whole frame must be composed.
  const bool covered = menu_.Open() || (top == 0 && BarShown(main));
  const bool fits = picture.width() == host::kWindowWidth && picture.height() == host::kWindowHeight &&
                    frame_.width() == host::kWindowWidth && frame_.height() == host::kWindowHeight + top;
  if (covered || !fits) return false;
  const gfx::Rect area = picture.ChangedSince(composed_changes_);
  // When the whole picture changed, copying it as an area saves nothing over a full compose.
  if (area == picture.bounds()) return false;
  for (int y = area.top; y < area.bottom; ++y)
    std::memcpy(frame_.row(y + top) + area.left * 3, picture.row(y) + area.left * 3, 3 * static_cast<size_t>(area.width()));
  composed_changes_ = picture.change_count();
  // The frame's changed area is the picture's area moved down by the top space.
  frame_.MarkChanged({area.left, area.top + top, area.right, area.bottom + top});
  // When the window cannot update only that area, the whole frame is prepared instead.
  if (!main.PrepareArea(frame_)) main.Prepare(&frame_);
  return true;
}

void SdlShell::SyncWindows() {
  for (size_t i = 0; i < aux_.size(); ++i) SyncWindow(static_cast<ShellWindowKind>(i));
  shell_dirty_ = false;
}

void SdlShell::SyncWindow(ShellWindowKind kind) {
  size_t i = Index(kind);
  host::ShellWindow& window = host::GetShellWindow(kind);
  SdlAuxWindow& aux = aux_[i];
  // A hidden window, or one with no width or height, is hidden and skips drawing.
  if (!window.visible || window.width <= 0 || window.height <= 0) {
    aux.Hide();
    return;
  }
  // When Show answers false there is nothing to present to that window now.
  if (!aux.Show(host::SjisToUtf8(window.caption), window.x, window.y, window.width, window.height,
                window.centred, true))
    return;
  const gfx::Bitmap* shown = window.picture;
  uint64_t changes = window.changes;
  if (kind == ShellWindowKind::Pad) {
    // The picture's count shifted 20 bits is added to the window's counter, so a change in either
    // one changes the sum.
    if (shown) changes += shown->change_count() << 20;
  } else {
    const host::DebugLines* sink = host::DebugSink();
    // Window changes, scroll changes and, for the console, the debug sink's counter are mixed into
    // one value; the text picture is redrawn only when that value differs from what was last
    // shown.
    changes = changes * 1000003u + scroll_changes_[i] * 7919u +
              (kind == ShellWindowKind::Console && sink ? sink->changes : 0);
    if (changes != aux.shown_changes) {
      gfx::Bitmap& picture = pictures_[i];
      if (picture.width() != window.width || picture.height() != window.height)
        picture = gfx::Bitmap(window.width, window.height, gfx::PixelFormat::Device);
      // The console shows the debug sink's lines, the other kinds their own lines; the scroll is
      // clamped to that count before drawing.
      size_t line_count = kind == ShellWindowKind::Console ? (sink ? sink->lines.size() : 0) : window.lines.size();
      widgets::ClampScroll(scroll_[i], static_cast<int>(line_count), window.height);
      widgets::DrawShellWindow(picture, window, scroll_[i]);
    }
    shown = &pictures_[i];
  }
  if (shown && changes != aux.shown_changes) {
    aux.Present(*shown);
    aux.shown_changes = changes;
  }
}

void SdlShell::FocusPad() { aux_[Index(ShellWindowKind::Pad)].Raise(); }

void SdlShell::SetCursor(bool no_entry) {
  // The no-entry cursor is made on first use and kept until Release; if making it fails, the
  // default cursor is used.
  if (no_entry && !no_entry_cursor_) no_entry_cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
  SDL_Cursor* wanted = no_entry && no_entry_cursor_ ? no_entry_cursor_ : SDL_GetDefaultCursor();
  if (wanted && SDL_GetCursor() != wanted) SDL_SetCursor(wanted);
}

void SdlShell::Release() {
  for (SdlAuxWindow& window : aux_) window.Destroy();
  if (no_entry_cursor_) SDL_FreeCursor(no_entry_cursor_);
  no_entry_cursor_ = nullptr;
}

}  // namespace platform
