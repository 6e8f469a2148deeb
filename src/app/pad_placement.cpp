/*
 * Returns a changed copy of the pad layout; the placement code picks the branch, and Clamp keeps
 * the pad on the desktop and below the menu bar.
 */
#include "app/pad_placement.h"

namespace app {

namespace {
// The left and top checks run last, so a pad larger than the screen ends at x 0 and at the menu
// bar's height.
void Clamp(Rect& pad, int screen_width, int screen_height, int menu_bar_height) {
  if (pad.x + pad.width > screen_width) pad.x = screen_width - pad.width;
  if (pad.x < 0) pad.x = 0;
  if (pad.y + pad.height > screen_height) pad.y = screen_height - pad.height;
  if (pad.y < menu_bar_height) pad.y = menu_bar_height;
}
}  // namespace

PadLayout PlacePad(int screen_width, int screen_height, const PadLayout& current,
                   int menu_bar_height) {
  PadLayout layout = current;
  Rect& pad = layout.pad;
  Rect& main = layout.main;
  // An unplaced pad is lined up with the game window's bottom edge: main y 100 and height 480 with
  // a 120 pad give y 460.
  if (layout.placement < 0) {
    pad.y = main.y + main.height - pad.height;
    if (pad.y + pad.height > screen_height) pad.y = screen_height - pad.height;
  }
  if (screen_width <= main.width) {
    if (layout.placement != 0) {
      layout.placement = 0;
      pad.x = screen_width - pad.width;
    }
    Clamp(pad, screen_width, screen_height, menu_bar_height);
    return layout;
  }
  // Placements -1 and 0 are placed anew. For example, a 1024-wide screen, main x 300 and width
  // 640: 1060 is too wide but 760 fits, so main.x becomes 132 and pad.x becomes 772.
  if (layout.placement < 1) {
    if (screen_width >= main.x + main.width + pad.width) {
      layout.placement = 2;
    } else if (screen_width >= main.width + pad.width) {
      layout.placement = 2;
      main.x = (screen_width - main.width - pad.width) / 2;
    } else {
      layout.placement = 1;
      main.x = 0;
      pad.x = screen_width - pad.width;
    }
    if (layout.placement == 2) pad.x = main.x + main.width;
  }
  return layout;
}

}  // namespace app
