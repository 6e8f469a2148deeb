#pragma once
// Transition effects drawn through clip regions: the elliptic iris and the clock sweep.
namespace gfx {

class Bitmap;
struct Canvas;

// An iris around (centre_x, centre_y) (the centre marker: the picture's centre). Steps >= 0
// open it: the new picture shows inside an ellipse whose radii grow by the steps each frame
// until it covers the picture. A negative x step closes it: the old picture shrinks inside an
// ellipse toward the centre, then the whole picture is drawn.
void IrisWipe(int x_step, int y_step, int time, const Bitmap* picture, Canvas* canvas, int centre_x,
              int centre_y);

// Four wedges, one per quadrant, sweep from the axes in seven frames, then the whole picture is
// drawn. Direction 0 is clockwise, 1 counter-clockwise.
void ClockWipe(int direction, int time, const Bitmap* picture, Canvas* canvas);

}  // namespace gfx
