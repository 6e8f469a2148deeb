#pragma once
// Where the 640x480 picture sits in the window's drawable area, and how window positions map
// back to game coordinates. Pure arithmetic, so it is testable without a window.

namespace platform {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct GamePoint {
  int x = 0, y = 0;
};

// The picture's rectangle inside an output of out_w x out_h pixels, centred, aspect kept.
// Windowed: the largest whole multiple of the picture size that fits (a drawable smaller than
// the picture shrinks it to fit). Full screen: as large as fits, any factor.
ViewRect FitPicture(int out_w, int out_h, int pic_w, int pic_h, bool whole_multiples);

// The game pixel under output position (x, y), clamped to the picture.
GamePoint OutputToGame(const ViewRect& view, int pic_w, int pic_h, int x, int y);

}  // namespace platform
