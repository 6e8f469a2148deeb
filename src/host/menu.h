#pragma once
// The main window's menu bar as a plain model: the real host draws it, the headless host
// invokes items by component name, and the menu commands read and set the flags.
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct MenuItem {
  std::string name;     // component name ("MGsave", "MSmode" ...)
  std::string caption;  // Shift-JIS
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  bool radio = false;
  std::vector<MenuItem> children;
};

// The top-level items of the bar.
std::vector<MenuItem>& MenuBar();
MenuItem* FindMenuItem(std::string_view name);
void ClearMenuBar();

}  // namespace host
