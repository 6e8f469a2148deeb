/*
 * Implements a menu bar over the frame's top rows, with drop-downs and one level of sub-menus, for
 * both mouse and keyboard. Layout is never stored: TopPlaces and LayoutPopup rebuild it from
 * host::MenuBar() whenever a hit test or a draw needs it, so the widget's state is only indices
 * and flags. Each input handler updates that state and returns a MenuAction saying whether the
 * input was taken, whether to redraw, which top menu dropped and which item was chosen. Choose
 * closes the menus before it returns. Draw uses the same layout as the hit tests, so what is drawn
 * matches what a click finds.
 */
#include "platform/widgets/menu_bar_widget.h"

#include <algorithm>

#include "gfx/bitmap.h"
#include "host/keyboard.h"
#include "host/menu.h"
#include "platform/widgets/classic_style.h"

namespace platform::widgets {

namespace {
constexpr int kTopPadding = 6;
constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kBorder = 3;
constexpr int kGutter = 20;  // check marks on the left, sub-menu arrows on the right
constexpr int kShortcutGap = 16;
// F10's key code, taken as nine codes past F1.
constexpr int kF10 = host::vk::F1 + 9;

// The caption as shown ("&" removed) and where its accelerator letter sits in it.
std::string Shown(std::string_view caption, size_t* accelerator_at = nullptr) {
  std::string text;
  if (accelerator_at) *accelerator_at = std::string::npos;
  for (size_t i = 0; i < caption.size(); ++i) {
    // An '&' followed by a character is dropped and marks where that character lands; a trailing
    // '&' stays as text, and the last marker wins. Example: "&File" gives "File", at 0.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      if (accelerator_at) *accelerator_at = text.size();
      continue;
    }
    text += caption[i];
  }
  return text;
}

void DrawCaption(gfx::Bitmap& frame, int x, int y, const host::MenuItem& item, uint32_t colour,
                 bool greyed) {
  size_t accelerator = std::string::npos;
  std::string text = Shown(item.caption, &accelerator);
  if (greyed)
    DisabledText(frame, x, y, text);
  else
    Text(frame, x, y, text, colour);
  if (accelerator == std::string::npos || accelerator >= text.size()) return;
  // The underline sits one row below the text cell, placed by measuring the text before the letter
  // and then the letter itself.
  int under_x = x + TextWidth(text.substr(0, accelerator));
  int under_w = TextWidth(text.substr(accelerator, 1));
  Fill(frame, greyed ? kGreyText : colour, under_x, y + kTextHeight, under_w, 1);
}

bool Selectable(const host::MenuItem& item) { return !item.separator; }
bool Leaf(const host::MenuItem& item) { return item.children.empty(); }
}  // namespace

std::vector<MenuBarWidget::TopPlace> MenuBarWidget::TopPlaces() const {
  std::vector<TopPlace> places;
  int x = 0;
  for (const host::MenuItem& item : host::MenuBar()) {
    // Slots sit end to end from x 0, each caption padded on both sides: a caption 24 wide takes
    // 36.
    int w = TextWidth(Shown(item.caption)) + 2 * kTopPadding;
    places.push_back({x, w});
    x += w;
  }
  return places;
}

MenuBarWidget::Popup MenuBarWidget::LayoutPopup(const std::vector<host::MenuItem>& items, int x,
                                                int y) const {
  Popup popup;
  popup.x = x;
  popup.y = y;
  int text_w = 0, shortcut_w = 0;
  int row_y = y + kBorder;
  for (const host::MenuItem& item : items) {
    int h = item.separator ? kSeparatorHeight : kRowHeight;
    // Row tops accumulate from the inner border: 8 for a separator, 18 for anything else.
    popup.rows.push_back({&item, row_y, h});
    row_y += h;
    if (item.separator) continue;
    text_w = std::max(text_w, TextWidth(Shown(item.caption)));
    if (!item.shortcut.empty()) shortcut_w = std::max(shortcut_w, TextWidth(item.shortcut));
  }
  // Example: text 60, shortcut 40 gives 20+60+16+40+20+6 = 162; with no shortcuts, 20+60+20+6 =
  // 106.
  popup.w = kGutter + text_w + (shortcut_w ? kShortcutGap + shortcut_w : 0) + kGutter + 2 * kBorder;
  popup.h = row_y - y + kBorder;
  return popup;
}

const host::MenuItem* MenuBarWidget::OpenTop() const {
  const std::vector<host::MenuItem>& bar = host::MenuBar();
  // Null when nothing is open or open_ falls outside the current bar.
  return open_ >= 0 && open_ < static_cast<int>(bar.size()) ? &bar[static_cast<size_t>(open_)] : nullptr;
}

bool MenuBarWidget::PopupOpen(Popup& main, Popup& sub) const {
  const host::MenuItem* top = OpenTop();
  if (!top) return false;
  std::vector<TopPlace> places = TopPlaces();
  // The drop-down hangs from the bar's bottom edge at its slot's x.
  main = LayoutPopup(top->children, places[static_cast<size_t>(open_)].x, kMenuBarHeight);
  sub = Popup{};
  if (sub_open_ && row_ >= 0 && row_ < static_cast<int>(main.rows.size())) {
    const Row& row = main.rows[static_cast<size_t>(row_)];
    // The sub-menu overlaps the main one's right border, and its first row lines up with the
    // highlighted row.
    sub = LayoutPopup(row.item->children, main.x + main.w - kBorder, row.y - kBorder);
  }
  return true;
}

int MenuBarWidget::TopAt(int x, int y, bool bar_shown) const {
  if (!bar_shown || y < 0 || y >= kMenuBarHeight) return -1;
  std::vector<TopPlace> places = TopPlaces();
  for (size_t i = 0; i < places.size(); ++i)
    if (x >= places[i].x && x < places[i].x + places[i].w) return static_cast<int>(i);
  return -1;
}

int MenuBarWidget::RowAt(const Popup& popup, int x, int y) {
  if (popup.rows.empty() || x < popup.x || x >= popup.x + popup.w) return -1;
  for (size_t i = 0; i < popup.rows.size(); ++i)
    if (y >= popup.rows[i].y && y < popup.rows[i].y + popup.rows[i].h) return static_cast<int>(i);
  return -1;
}

bool MenuBarWidget::Covers(int x, int y, bool bar_shown) const {
  if (bar_shown && y >= 0 && y < kMenuBarHeight) return true;
  Popup main, sub;
  if (!PopupOpen(main, sub)) return false;
  // Half-open bounds: the right and bottom edges are outside.
  auto inside = [x, y](const Popup& p) { return x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h; };
  return inside(main) || (!sub.rows.empty() && inside(sub));
}

MenuAction MenuBarWidget::Drop(int index) {
  MenuAction action;
  action.taken = action.redraw = true;
  const std::vector<host::MenuItem>& bar = host::MenuBar();
  // An out-of-range index still reports taken and redraw but changes nothing.
  if (index < 0 || index >= static_cast<int>(bar.size())) return action;
  open_ = index;
  hot_ = -1;
  row_ = sub_row_ = -1;
  sub_open_ = false;
  action.dropped = bar[static_cast<size_t>(index)].name;
  return action;
}

MenuAction MenuBarWidget::Choose(const host::MenuItem& item) {
  MenuAction action;
  action.taken = action.redraw = true;
  action.chosen = item.name;
  Close();
  return action;
}

void MenuBarWidget::Close() {
  open_ = hot_ = row_ = sub_row_ = -1;
  sub_open_ = tracking_ = false;
}

MenuAction MenuBarWidget::MouseDown(int x, int y, bool bar_shown) {
  int top = TopAt(x, y, bar_shown);
  if (top >= 0) {
    tracking_ = true;
    // A click on the menu already open closes it; either way tracking is set so the release is
    // kept from the game.
    if (top == open_) {
      Close();
      return {true, true, {}, {}};
    }
    return Drop(top);
  }
  // Nothing open and the click is not on the bar: not taken, so it reaches the game.
  if (!Active()) return {};
  if (Covers(x, y, bar_shown)) {
    tracking_ = true;
    // Inside an open menu the press only starts tracking; the choice happens on release.
    return {true, false, {}, {}};
  }
  Close();
  tracking_ = true;  // the release of this click is the menu's too
  return {true, true, {}, {}};
}

MenuAction MenuBarWidget::MouseMove(int x, int y, bool bar_shown) {
  // With nothing open, a move is taken only over the bar, and no redraw is asked for.
  if (!Open()) return {TopAt(x, y, bar_shown) >= 0, false, {}, {}};
  int top = TopAt(x, y, bar_shown);
  // Moving onto another top slot while a menu is open switches menus.
  if (top >= 0 && top != open_) return Drop(top);
  Popup main, sub;
  PopupOpen(main, sub);
  int old_row = row_, old_sub = sub_row_;
  bool old_open = sub_open_;
  // The sub-menu is tested first because it overlaps the main menu's right edge. A new main row
  // drops the sub-menu's highlight, and a pointer off both menus keeps every highlight.
  if (int r = RowAt(sub, x, y); r >= 0 && sub_open_) {
    sub_row_ = r;
  } else if (int m = RowAt(main, x, y); m >= 0) {
    row_ = m;
    const host::MenuItem& item = *main.rows[static_cast<size_t>(m)].item;
    // A sub-menu opens only for an enabled item that has children.
    sub_open_ = !Leaf(item) && item.enabled;
    if (m != old_row) sub_row_ = -1;
  }
  return {true, row_ != old_row || sub_row_ != old_sub || sub_open_ != old_open, {}, {}};
}

MenuAction MenuBarWidget::MouseUp(int x, int y, bool bar_shown) {
  bool was_tracking = tracking_;
  tracking_ = false;
  // The release of a tracked press is still taken, such as the click that just closed the menus.
  if (!Open()) return {was_tracking, false, {}, {}};
  Popup main, sub;
  PopupOpen(main, sub);
  const host::MenuItem* item = nullptr;
  if (int r = RowAt(sub, x, y); r >= 0 && sub_open_)
    item = sub.rows[static_cast<size_t>(r)].item;
  else if (int m = RowAt(main, x, y); m >= 0)
    item = main.rows[static_cast<size_t>(m)].item;
  // Only an enabled, non-separator item without children is run. Any other release keeps the menus
  // open and is taken.
  if (item && Leaf(*item) && Selectable(*item) && item->enabled) return Choose(*item);
  (void)bar_shown;
  return {true, false, {}, {}};
}

int MenuBarWidget::NextRow(const Popup& popup, int from, int step) const {
  int n = static_cast<int>(popup.rows.size());
  for (int i = 1; i <= n; ++i) {
    // The index wraps both ways; from -1 starts just before the first row going down, or just
    // after the last going up. Example: n 5, from 4, step 1 gives 0. Separators are passed over,
    // and a menu of only separators gives -1.
    int r = ((from < 0 ? (step > 0 ? -1 : n) : from) + step * i % n + n) % n;
    if (Selectable(*popup.rows[static_cast<size_t>(r)].item)) return r;
  }
  return -1;
}

MenuAction MenuBarWidget::ToggleKeyboardMode() {
  if (Active()) {
    Close();
  } else {
    // Keyboard mode starts with the first top menu highlighted.
    hot_ = 0;
  }
  return {true, true, {}, {}};
}

MenuAction MenuBarWidget::OpenByAccelerator(char letter) {
  const std::vector<host::MenuItem>& bar = host::MenuBar();
  for (size_t i = 0; i < bar.size(); ++i) {
    // The first top menu with a matching accelerator opens; no match returns an empty, untaken
    // action.
    if (host::MenuAccelerator(bar[i].caption) != letter) continue;
    MenuAction action = Drop(static_cast<int>(i));
    Popup main, sub;
    PopupOpen(main, sub);
    // The first selectable row is highlighted so Return acts at once.
    row_ = NextRow(main, -1, 1);
    return action;
  }
  return {};
}

MenuAction MenuBarWidget::DropNeighbour(int from, int step) {
  int count = static_cast<int>(host::MenuBar().size());
  // Wraps both ways: count 4, from 0, step -1 gives 3. Step 0 reopens `from`.
  int index = ((from + step) % count + count) % count;
  return OpenByAccelerator(host::MenuAccelerator(host::MenuBar()[static_cast<size_t>(index)].caption));
}

MenuAction MenuBarWidget::Key(int vk) {
  // An empty bar takes the key and changes nothing, which also keeps the modulo arithmetic below
  // away from a zero count.
  if (host::MenuBar().empty()) return {true, true, {}, {}};
  return Open() ? KeyInMenu(vk) : KeyOnBar(vk);
}

MenuAction MenuBarWidget::KeyOnBar(int vk) {
  namespace k = host::vk;
  int count = static_cast<int>(host::MenuBar().size());
  switch (vk) {
    case k::Left: hot_ = (hot_ + count - 1) % count; break;
    case k::Right: hot_ = (hot_ + 1) % count; break;
    case k::Down:
    case k::Return: return DropNeighbour(hot_, 0);
    case k::Escape:
    case k::Menu:
    case kF10: Close(); break;
    default:
      // A letter with no matching menu falls through and is still taken.
      if (vk >= 'A' && vk <= 'Z') {
        MenuAction opened = OpenByAccelerator(static_cast<char>(vk));
        if (opened.taken) return opened;
      }
      break;
  }
  return {true, true, {}, {}};
}

MenuAction MenuBarWidget::KeyInMenu(int vk) {
  namespace k = host::vk;
  Popup main, sub;
  PopupOpen(main, sub);
  const Popup& current = sub_open_ ? sub : main;
  // Keys act on the sub-menu while it is open; the reference updates whichever highlight that is.
  int& row = sub_open_ ? sub_row_ : row_;
  const host::MenuItem* item =
      row >= 0 && row < static_cast<int>(current.rows.size()) ? current.rows[static_cast<size_t>(row)].item : nullptr;
  // True only in the main menu, on an enabled item with children.
  bool opens_sub = !sub_open_ && item && !Leaf(*item) && item->enabled;
  switch (vk) {
    case k::Escape:
      if (sub_open_) {
        sub_open_ = false;
      } else {
        // Escape in the main menu closes the drop-down but keeps its top slot highlighted in
        // keyboard mode.
        hot_ = open_;
        open_ = row_ = -1;
      }
      break;
    case k::Up:
    case k::Down: row = NextRow(current, row, vk == k::Down ? 1 : -1); break;
    case k::Right:
      // Right on a row without a sub-menu, or Left outside one, moves to the neighbouring top
      // menu.
      if (!opens_sub) return DropNeighbour(open_, 1);
      sub_open_ = true;
      sub_row_ = 0;
      break;
    case k::Left:
      if (!sub_open_) return DropNeighbour(open_, -1);
      sub_open_ = false;
      break;
    case k::Return:
      if (opens_sub) {
        sub_open_ = true;
        sub_row_ = 0;
      } else if (item && item->enabled && Leaf(*item) && Selectable(*item)) {
        return Choose(*item);
      }
      break;
    case k::Menu:
    case kF10: Close(); break;
    default: break;
  }
  return {true, true, {}, {}};
}

void MenuBarWidget::DrawPopup(gfx::Bitmap& frame, const Popup& popup, int highlighted) const {
  Fill(frame, kFace, popup.x, popup.y, popup.w, popup.h);
  RaisedEdge(frame, popup.x, popup.y, popup.w, popup.h);
  for (size_t i = 0; i < popup.rows.size(); ++i) {
    const Row& row = popup.rows[i];
    const host::MenuItem& item = *row.item;
    int inner_x = popup.x + kBorder, inner_w = popup.w - 2 * kBorder;
    if (item.separator) {
      Fill(frame, kShadow, inner_x, row.y + row.h / 2 - 1, inner_w, 1);
      Fill(frame, kLight, inner_x, row.y + row.h / 2, inner_w, 1);
      continue;
    }
    bool lit = static_cast<int>(i) == highlighted;
    if (lit) Fill(frame, kSelection, inner_x, row.y, inner_w, row.h);
    uint32_t colour = lit ? kSelectedText : kText;
    // A disabled row is drawn etched when unlit and in plain grey on the selection when lit.
    bool greyed = !item.enabled && !lit;
    if (!item.enabled && lit) colour = kGreyText;
    int text_y = row.y + (row.h - kTextHeight) / 2;
    if (item.checked) {
      if (item.radio) RadioDot(frame, inner_x + 3, text_y, greyed ? kGreyText : colour);
      else CheckMark(frame, inner_x + 3, text_y, greyed ? kGreyText : colour);
    }
    DrawCaption(frame, inner_x + kGutter, text_y, item, colour, greyed);
    if (!item.shortcut.empty()) {
      // Shortcuts are right-aligned against the right gutter.
      int sx = popup.x + popup.w - kBorder - kGutter - TextWidth(item.shortcut);
      if (greyed) DisabledText(frame, sx, text_y, item.shortcut);
      else Text(frame, sx, text_y, item.shortcut, colour);
    }
    if (!Leaf(item)) RightArrow(frame, popup.x + popup.w - kBorder - 14, text_y, greyed ? kGreyText : colour);
  }
}

void MenuBarWidget::Draw(gfx::Bitmap& frame, bool bar_shown) const {
  if (bar_shown) {
    Fill(frame, kFace, 0, 0, frame.width(), kMenuBarHeight);
    std::vector<TopPlace> places = TopPlaces();
    const std::vector<host::MenuItem>& bar = host::MenuBar();
    for (size_t i = 0; i < bar.size(); ++i) {
      // The open top menu and the keyboard-highlighted one are both lit.
      bool lit = static_cast<int>(i) == open_ || static_cast<int>(i) == hot_;
      if (lit) Fill(frame, kSelection, places[i].x, 1, places[i].w, kMenuBarHeight - 2);
      int text_y = (kMenuBarHeight - kTextHeight) / 2;
      DrawCaption(frame, places[i].x + kTopPadding, text_y, bar[i], lit ? kSelectedText : kText,
                  !bar[i].enabled && !lit);
    }
  }
  Popup main, sub;
  if (!PopupOpen(main, sub)) return;
  DrawPopup(frame, main, row_);
  // The sub-menu is drawn after the main one so it covers their overlap.
  if (!sub.rows.empty()) DrawPopup(frame, sub, sub_row_);
}

}  // namespace platform::widgets
