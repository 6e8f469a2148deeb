#pragma once
// The menu bar drawn over the top of the game window's frame, with its drop-down menus and
// sub-menus, driven by the mouse and the keyboard. It reads the menu model (host/menu.h) each
// time it lays out or draws, so enabled states and checks set by the drop-down handlers show.
#include <string>
#include <vector>

namespace gfx {
class Bitmap;
}
namespace host {
struct MenuItem;
}

namespace platform::widgets {

constexpr int kMenuBarHeight = 20;

// What an input did: whether the widget took it, a top menu that dropped down (its handler
// must run), an item chosen (its command must run, after the menus have closed).
struct MenuAction {
  bool taken = false;
  bool redraw = false;
  std::string dropped;
  std::string chosen;
};

class MenuBarWidget {
 public:
  // The menus open or the bar is in keyboard mode: keys and clicks belong to the widget.
  bool Active() const { return open_ >= 0 || hot_ >= 0; }
  bool Open() const { return open_ >= 0; }
  // Whether (x, y) in frame coordinates is over the bar (when shown) or an open menu.
  bool Covers(int x, int y, bool bar_shown) const;

  MenuAction MouseMove(int x, int y, bool bar_shown);
  MenuAction MouseDown(int x, int y, bool bar_shown);
  MenuAction MouseUp(int x, int y, bool bar_shown);
  // A key pressed while Active; Alt or F10 (`toggle`) switches keyboard mode on and off, and
  // `letter` opens the menu with that accelerator.
  MenuAction Key(int vk);
  MenuAction ToggleKeyboardMode();
  MenuAction OpenByAccelerator(char letter);
  void Close();

  // Draws the bar at the frame's top (when shown) and the open menus.
  void Draw(gfx::Bitmap& frame, bool bar_shown) const;

 private:
  struct Row {
    const host::MenuItem* item;
    int y, h;
  };
  struct Popup {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<Row> rows;
  };
  struct TopPlace {
    int x, w;
  };
  std::vector<TopPlace> TopPlaces() const;
  Popup LayoutPopup(const std::vector<host::MenuItem>& items, int x, int y) const;
  bool PopupOpen(Popup& main, Popup& sub) const;  // false when nothing is open
  int TopAt(int x, int y, bool bar_shown) const;
  static int RowAt(const Popup& popup, int x, int y);
  const host::MenuItem* OpenTop() const;
  MenuAction Drop(int index);
  MenuAction DropNeighbour(int from, int step);
  MenuAction KeyOnBar(int vk);
  MenuAction KeyInMenu(int vk);
  MenuAction Choose(const host::MenuItem& item);
  int NextRow(const Popup& popup, int from, int step) const;
  void DrawPopup(gfx::Bitmap& frame, const Popup& popup, int highlighted) const;

  int open_ = -1;      // the dropped-down top menu
  int hot_ = -1;       // keyboard mode without a drop-down: the highlighted top menu
  int row_ = -1;       // highlighted row of the drop-down
  int sub_row_ = -1;   // highlighted row of the open sub-menu
  bool sub_open_ = false;
  bool tracking_ = false;  // a mouse button went down on the bar or a menu
};

}  // namespace platform::widgets
