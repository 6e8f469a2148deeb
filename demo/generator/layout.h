#pragma once
// Where the message window and its buttons sit, shared by the frame picture (which carries the
// buttons' normal look) and the choice sheet (which carries their highlighted look).
#include "gfx/geometry.h"

namespace demo {

// The frame picture and where cg_frame puts it: 608x160 at (16, 312). The window itself is the
// lower 136 rows; the buttons and the name tab stand on its top edge.
constexpr int kFrameX = 16, kFrameY = 312, kFrameWidth = 608, kFrameHeight = 160;
constexpr int kFrameBoxTop = 24;
// The two buttons on the frame, in frame coordinates: skip, then system.
constexpr gfx::Rect kSkipTab{460, 2, 524, 24};
constexpr gfx::Rect kSystemTab{532, 2, 596, 24};
// The name tab of the named frame, in frame coordinates.
constexpr gfx::Rect kNameTab{16, 0, 176, 26};

// The choice sheet: choices of 280x40, the normal look at x 0 and the highlighted look at
// x 280, one row of 40 each; below them the two frame buttons, normal then highlighted.
constexpr int kChoiceWidth = 280, kChoiceHeight = 40;
constexpr int kButtonRowY = 200;

}  // namespace demo
