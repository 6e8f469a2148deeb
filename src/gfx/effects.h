#pragma once
// Screen transition effects: a canvas (normally the window's) changes from what it shows to a
// new picture through frames paced by step timers. Each effect reads the old picture from the
// canvas itself; the caller gives the new picture, the frame time in milliseconds and the
// effect's own parameters. An effect checks EffectCheckStop at the head of each frame and
// stops there when it answers true, leaving the rest undrawn.
#include <cstdint>

namespace gfx {

class Bitmap;
struct Canvas;

// True when the program is closing; otherwise, unless EffectNoSkip is set, notes a held skip
// in EffectSkipped and answers it.
bool EffectCheckStop();

// Resets the effect flags to their start-up values.
void ResetEffects();

// The coordinate pair (kCentre, kCentre) stands for the centre of the new picture.
constexpr int kCentre = -32768;

// Line wipe modes: columns (left to right, or right to left for negative steps), rows.
constexpr int kWipeColumns = 4;
constexpr int kWipeRows = 2;

// The picture slides in `frames` frames from (start_x, start_y) to (end_x, end_y).
void SlideIn(int frames, int time, const Bitmap* picture, Canvas* canvas, int start_x, int start_y,
             int end_x, int end_y);
// Interlaced line-by-line wipe: each frame advances the leading line by |lines| and fills
// |lines| - 1 gaps further back; a negative count runs from the far edge.
void LineWipe(int mode, int lines, int time, const Bitmap* picture, Canvas* canvas);
// Draws the whole picture stretched into the rectangle, once.
void StretchArea(const Bitmap* picture, Canvas* canvas, int x, int y, int w, int h);
// Draws the picture scaled by scale/1000 and centred on (x, y), once.
void DrawScaled(const Bitmap* picture, int scale, Canvas* canvas, int x, int y);
// The new picture grows out of (x, y) from start_width x start_height in `frames` frames; for
// negative frames the old picture shrinks into the point instead. The picture is borrowed:
// it holds the new picture again when the effect returns.
void ZoomIn(int frames, int time, Bitmap* picture, Canvas* canvas, int x, int y, int start_width,
            int start_height);

}  // namespace gfx
