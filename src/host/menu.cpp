#include "host/menu.h"

namespace host {

namespace {
std::vector<MenuItem> bar;

MenuItem* Find(std::vector<MenuItem>& items, std::string_view name) {
  for (MenuItem& item : items) {
    if (item.name == name) return &item;
    if (MenuItem* child = Find(item.children, name)) return child;
  }
  return nullptr;
}
}  // namespace

std::vector<MenuItem>& MenuBar() { return bar; }
MenuItem* FindMenuItem(std::string_view name) { return Find(bar, name); }
void ClearMenuBar() { bar.clear(); }

}  // namespace host
