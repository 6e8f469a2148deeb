/*
 * Searches the menu tree in state.menu_bar depth first, each item before its children, returning
 * the first match by name or by shortcut key.
 */
#include "host/menu.h"

#include <cctype>

#include "host/state.h"

namespace host {

namespace {
// Pushes each item before searching under it and pops it on a miss, so on success `path` runs from
// the bar item down to the match.
bool FindPath(std::vector<MenuItem>& items, std::string_view name, std::vector<MenuItem*>& path) {
  for (MenuItem& item : items) {
    path.push_back(&item);
    if (item.name == name || FindPath(item.children, name, path)) return true;
    path.pop_back();
  }
  return false;
}

MenuItem* FindKey(std::vector<MenuItem>& items, int key) {
  for (MenuItem& item : items) {
    if (item.shortcut_key == key) return &item;
    if (MenuItem* child = FindKey(item.children, key)) return child;
  }
  return nullptr;
}
}  // namespace

std::vector<MenuItem>& MenuBar() { return state.menu_bar; }

MenuItem* FindMenuItem(std::string_view name) {
  std::vector<MenuItem*> path = MenuPath(name);
  return path.empty() ? nullptr : path.back();
}

std::vector<MenuItem*> MenuPath(std::string_view name) {
  std::vector<MenuItem*> path;
  if (!FindPath(state.menu_bar, name, path)) path.clear();
  return path;
}

// Key 0 means no shortcut, so searching for it would match the first item that has none.
MenuItem* FindMenuShortcut(int key) { return key == 0 ? nullptr : FindKey(state.menu_bar, key); }

void ClearMenuBar() { state.menu_bar.clear(); }

char MenuAccelerator(std::string_view caption) {
  size_t amp = caption.find('&');
  if (amp == std::string_view::npos || amp + 1 >= caption.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[amp + 1])));
}

}  // namespace host
