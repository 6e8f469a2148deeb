#include "host/display.h"

#include "build_info.h"
#include "host/menu.h"
#include "host/port.h"
#include "host/state.h"

namespace host {

int DeviceCaps(int index) {
  Port& p = port();
  int width = 0, height = 0;
  switch (index) {
    case kCapBitsPerPixel: return p.DisplayBitsPerPixel();
    case kCapHorzRes: p.DesktopSize(width, height); return width;
    case kCapVertRes: p.DesktopSize(width, height); return height;
    default: return 0;
  }
}

// The desktop's own resolution is never changed: full screen scales the window over it.
bool SetScreenSize(int, int) { return true; }

bool DesktopNotLarger() {
  int width = 0, height = 0;
  port().DesktopSize(width, height);
  return width <= 640 || height <= 480;
}

// The desktop's mode never changes, so there is nothing to hide the window from while it
// switches: hiding it would only make it blink (and lose its place on some desktops). Nor does a
// switch stop any music.
bool SwitchDisplay(int mode, bool /*hide_while_switching*/) {
  if (mode == 0) return DesktopNotLarger();
  if (mode == state.LastSwitchMode) return false;
  Port& p = port();
  if (mode < 0) {
    SetScreenSize(640, 480);
    p.SetFullScreen(true);
    state.LastSwitchMode = mode;
  } else if (state.DisplaySwitchAllowed) {
    SetScreenSize(0, 0);
    if (DesktopNotLarger()) return true;
    p.SetFullScreen(false);
    state.LastSwitchMode = mode;
  } else {
    state.LastSwitchMode = mode;
  }
  return DesktopNotLarger();
}

void SetAppActive(bool active) { state.AppActive = active; }

void ShowMenuBar(bool visible) {
  state.MenuBarShown = visible;
  for (MenuItem& item : MenuBar()) item.visible = visible;
  if (HasPort()) port().MenuChanged();
}

void CheckPair(MenuItem* a, MenuItem* b, bool value) {
  if (a) a->checked = value;
  if (b) b->checked = !value;
  if (HasPort()) port().MenuChanged();
}

std::string ReadVersionString(std::string_view file_path, std::string_view key) {
  if (!file_path.empty() && key == "ProductVersion") return TIP_VERSION;
  return {};
}

}  // namespace host
