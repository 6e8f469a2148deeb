#pragma once
// The main window's menu bar as a plain model: the real host draws it, the headless host
// invokes items by component name, and the menu commands read and set the flags.
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct MenuItem {
  std::string name;     // component name ("MGsave", "MSmode" ...)
  std::string caption;  // Shift-JIS; "&" marks the accelerator letter
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  bool radio = false;      // one of an ON/OFF pair: its check is drawn as a dot
  bool separator = false;  // a rule between groups; never chosen
  std::string shortcut;    // shown at the right ("F5"); empty when none
  int shortcut_key = 0;    // the virtual key that chooses the item; 0 when none
  std::vector<MenuItem> children;
};

// The top-level items of the bar.
std::vector<MenuItem>& MenuBar();
MenuItem* FindMenuItem(std::string_view name);
// The items from the bar down to the named one (empty when there is none).
std::vector<MenuItem*> MenuPath(std::string_view name);
// The item whose shortcut is this key, or null.
MenuItem* FindMenuShortcut(int key);
void ClearMenuBar();
// The accelerator letter of a caption ("&G" gives 'G'), 0 when it has none.
char MenuAccelerator(std::string_view caption);

}  // namespace host
