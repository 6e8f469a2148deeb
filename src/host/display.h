#pragma once
// Display and system services: screen capabilities, the full-screen switch, caption
// activation, the menu bar's visibility and the program's version string.
#include <string>
#include <string_view>

namespace host {

enum DeviceCapIndex { kCapBitsPerPixel = 0, kCapHorzRes = 1, kCapVertRes = 2, kCapRasterCaps = 3 };
int DeviceCaps(int index);

bool SetScreenSize(int width, int height);
// mode < 0 full screen, > 0 windowed, 0 a query. True when the desktop is not larger than
// 640x480.
bool SwitchDisplay(int mode, bool hide_while_switching);
bool DesktopNotLarger();

void SetAppActive(bool active);

struct MenuItem;
void ShowMenuBar(bool visible);
void CheckPair(MenuItem* a, MenuItem* b, bool value);

// The product version comes from the build; other keys and other files answer empty.
std::string ReadVersionString(std::string_view file_path, std::string_view key);

}  // namespace host
