#include "app/game_menu.h"

#include "game/commands.h"
#include "host/menu.h"

namespace app {

namespace {
constexpr int kF5 = 116, kF6 = 117;

struct GameItem {
  std::string_view component;
  bool (*enabled)();
  void (*command)();
};

void TitleWithQuestion() { game::BackToTitle(true); }

constexpr GameItem kGameItems[] = {
    {"MGsave", game::SaveEnabled, game::SaveCommand},
    {"MGload", game::LoadEnabled, game::LoadCommand},
    {"MGtitl", game::TitleEnabled, TitleWithQuestion},
};

const GameItem* Find(std::string_view component) {
  for (const GameItem& item : kGameItems)
    if (item.component == component) return &item;
  return nullptr;
}
}  // namespace

void MenuGameClick() {
  for (const GameItem& item : kGameItems)
    if (host::MenuItem* menu_item = host::FindMenuItem(item.component)) menu_item->enabled = item.enabled();
}

bool GameMenuCommand(std::string_view component) {
  const GameItem* item = Find(component);
  if (!item) return false;
  MenuGameClick();
  if (item->enabled()) item->command();
  return true;
}

bool GameMenuShortcut(int key) {
  if (key == kF5) return GameMenuCommand("MGsave");
  if (key == kF6) return GameMenuCommand("MGload");
  return false;
}

}  // namespace app
