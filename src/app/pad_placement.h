#pragma once
// Where the move-cursor pad goes when it is shown: beside the game window when the desktop has
// room, over its right edge when it has not, inside the picture in full screen.

namespace app {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct PadLayout {
  int placement = -1;  // -1 not placed, 0 inside full screen, 1 at the right edge, 2 beside
  Rect pad;            // the pad's client rectangle
  Rect main;           // the game window (it may move)
};

// The desktop's size, the game window's rectangle, the pad's size and the menu bar's height;
// `current` is the layout as it stands (placement -1 places the pad anew).
PadLayout PlacePad(int screen_width, int screen_height, const PadLayout& current,
                   int menu_bar_height);

}  // namespace app
