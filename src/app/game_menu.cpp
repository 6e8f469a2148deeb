/*
 * Keeps the game menu's save, load and title items enabled as far as the game allows, re-evaluated
 * from the kGameItems table, and turns menu shortcut keys into the same choice a click would make.
 */
#include "app/game_menu.h"

#include "app/menu_commands.h"
#include "game/commands.h"
#include "host/menu.h"

namespace app {

namespace {
struct GameItem {
  const char* component;
  bool (*enabled)();
};

constexpr GameItem kGameItems[] = {
    {"MGsave", game::SaveEnabled},
    {"MGload", game::LoadEnabled},
    {"MGtitl", game::TitleEnabled},
};
}  // namespace

void MenuGameClick() {
  for (const GameItem& item : kGameItems)
    if (host::MenuItem* menu_item = host::FindMenuItem(item.component)) menu_item->enabled = item.enabled();
}

bool GameMenuShortcut(int key) {
  const host::MenuItem* item = host::FindMenuShortcut(key);
  if (!item) return false;
  InvokeMenuItem(item->name);
  return true;
}

}  // namespace app
