/*
 * Runs the pad window, with every function sharing app::state.pad. PadLoad loads the three-face
 * picture and hands the four button areas to player input. PadShow positions the window through
 * PlacePad and paints it, and PadDraw copies faces from the picture into the client bitmap. While
 * the picture is null, showing and drawing return early, so the pad appears only after a
 * successful PadLoad.
 */
#include "app/pad_window.h"

#include <memory>

#include "app/state.h"
#include "player/input.h"
#include "player/settings.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "host/port.h"
#include "host/shell_windows.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "media/pictures.h"
#include "player/state.h"
#include "tip/resource_path.h"

namespace app {

namespace {
constexpr int kButton = 40;
// The faces lie side by side, each kPadSize wide, so a face's column offset is a multiple of this
// stride.
constexpr int kFaceStride = kPadSize;  // hover face at +120, pressed face at +240
constexpr int kDataKind = 5;

struct ButtonPlace {
  int code, x, y;
};
// Each button's code and the top-left corner of its 40-pixel square inside the pad.
constexpr ButtonPlace kButtons[4] = {{2, 40, 80}, {4, 0, 40}, {6, 80, 40}, {8, 40, 0}};

host::ShellWindow& Window() { return host::GetShellWindow(host::ShellWindowKind::Pad); }

void BuildAreas() {
  for (int i = 0; i < 4; ++i) {
    const ButtonPlace& b = kButtons[i];
    gfx::SelectableArea& area = state.pad.areas[i];
    area = {};
    area.normal_source = state.pad.picture.get();
    area.normal_x = b.x;
    area.normal_y = b.y;
    area.highlight_source = state.pad.picture.get();
    area.highlight_x = b.x + kFaceStride;
    area.highlight_y = b.y;
    area.target = &state.pad.client;
    area.x = b.x;
    area.y = b.y;
    area.width = area.height = kButton;
    area.code = b.code;
  }
  // The fifth area is cleared and holds no button.
  state.pad.areas[4] = {};
}

int PointerX() { return Window().pointer_x; }
int PointerY() { return Window().pointer_y; }

void Changed() { host::ShellWindowChanged(host::ShellWindowKind::Pad); }
}  // namespace

void PadLoad() {
  host::ShellWindow& window = Window();
  window.caption = host::Utf8ToSjis("移動カーソル");
  window.width = window.height = kPadSize;
  window.picture = &state.pad.client;
  window.no_entry_cursor = true;
  // The client is blanked before loading, so a failed load leaves it black.
  gfx::FillBitmap(&state.pad.client, 0);
  auto picture = std::make_unique<gfx::Bitmap>();
  std::string name = tip::ResourcePath(kDataKind, "MOVE_SW1");
  // A picture narrower than three faces or shorter than the pad counts as missing: the picture
  // stays null and player input gets an empty pad record.
  if (!media::LoadPicture(name, *picture) || picture->width() < 3 * kPadSize ||
      picture->height() < kPadSize) {
    state.pad.picture.reset();
    player::state.Pad = {};
    return;
  }
  state.pad.picture = std::move(picture);
  BuildAreas();
  // Player input receives the areas and the enabled flag as they stand once loading succeeds.
  player::state.Pad.areas = state.pad.areas;
  player::state.Pad.enabled = state.pad.enabled;
}

player::PadServices PadWindowServices() {
  player::PadServices services;
  services.PointerX = PointerX;
  services.PointerY = PointerY;
  // Each lambda tests the picture when it is called, so services handed out before PadLoad start
  // acting once a picture is loaded.
  services.IsOn = [] { return state.pad.picture && PadOn(); };
  services.Draw = PadDraw;
  services.SetEnabled = [](bool enabled) {
    if (state.pad.picture) PadSetEnabled(enabled);
  };
  services.TakeFocus = [] {
    if (state.pad.picture) host::port().FocusPad();
  };
  return services;
}

void PadFree() {
  state.pad.picture.reset();
  player::state.Pad = {};
}

bool PadOn() { return player::state.SettingsRecord[player::kPadOn] != 0; }

void PadShow() {
  host::ShellWindow& window = Window();
  // Showing a visible pad does nothing, so placement is computed only when it becomes visible.
  if (!state.pad.picture || window.visible) return;
  host::Port& port = host::port();
  int screen_w = 0, screen_h = 0;
  port.DesktopSize(screen_w, screen_h);
  PadLayout current = state.pad.layout;
  port.WindowBounds(current.main.x, current.main.y, current.main.width, current.main.height);
  Rect before = current.main;
  current.pad.width = current.pad.height = kPadSize;
  // A pad that was placed before starts from the window's last position, so PlacePad keeps it
  // there; an unplaced one is positioned from scratch.
  if (state.pad.layout.placement >= 0) {
    current.pad.x = window.x;
    current.pad.y = window.y;
  }
  state.pad.layout = PlacePad(screen_w, screen_h, current, port.MenuBarHeight());
  // The game window is moved only when PlacePad shifted it horizontally to make room beside it.
  if (state.pad.layout.main.x != before.x) port.MoveWindow(state.pad.layout.main.x, state.pad.layout.main.y);
  window.x = state.pad.layout.pad.x;
  window.y = state.pad.layout.pad.y;
  window.visible = true;
  PadDraw(false, 0);
}

void PadHide() {
  host::ShellWindow& window = Window();
  if (!window.visible) return;
  window.visible = false;
  Changed();
}

void PadDraw(bool pressed, int code) {
  if (!state.pad.picture) return;
  if (!pressed && code == 0) {
    gfx::CopyArea(&state.pad.picture->canvas(), 0, 0, kPadSize, kPadSize, &state.pad.client.canvas(), 0,
                  0, gfx::SRCCOPY);
  } else {
    for (const ButtonPlace& b : kButtons) {
      if (b.code != code) continue;
      // The pressed face is two strides right of the normal one; a code that matches no button
      // draws nothing but still reports a change.
      int source_x = b.x + (pressed ? 2 * kFaceStride : 0);
      gfx::CopyArea(&state.pad.picture->canvas(), source_x, b.y, kButton, kButton,
                    &state.pad.client.canvas(), b.x, b.y, gfx::SRCCOPY);
    }
  }
  Changed();
}

void PadSetEnabled(bool enabled) {
  state.pad.enabled = enabled;
  // Player input sees the pad enabled only while a picture is loaded, whatever was requested.
  player::state.Pad.enabled = enabled && state.pad.picture;
  host::ShellWindow& window = Window();
  if (!window.visible) return;
  window.no_entry_cursor = !enabled;
  if (!enabled) {
    // Hit-testing at an outside point clears any hover state before the normal face is redrawn and
    // pending messages are pumped.
    gfx::HitTestAreas(state.pad.areas, host::kOutside, host::kOutside, false);
    PadDraw(false, 0);
    host::PumpMessages();
  }
  Changed();
}

void PadForgetPlacement() { state.pad.layout.placement = -1; }
const PadLayout& PadCurrentLayout() { return state.pad.layout; }
// Returns the pad to its unloaded state, and this includes forgetting its placement.
void PadState::Reset() {
  picture.reset();
  gfx::FillBitmap(&client, 0);
  for (gfx::SelectableArea& area : areas) area = {};
  enabled = false;
  layout = {};
}

}  // namespace app
