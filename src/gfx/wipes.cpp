/*
 * Each wipe frame builds a clip region and draws the whole picture at (0, 0) through it under a
 * ScopedClip. A FrameRun is held for the whole effect, and a FrameTimer per frame paces it by
 * `time`. EffectCheckStop is tested before each frame, and a stop returns at once. After the clock
 * frames, and after the closing iris, the full picture is drawn and host messages are pumped. The
 * opening iris ends on the frame whose ellipse covers the picture.
 */
#include "gfx/wipes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/copies.h"
#include "gfx/effect_frames.h"
#include "gfx/effects.h"
#include "gfx/region.h"
#include "gfx/state.h"
#include "host/state.h"

namespace gfx {

namespace {

bool Usable(const Bitmap* picture, const Canvas* canvas) {
  return picture && canvas && canvas->bitmap && !picture->empty();
}

// The picture drawn through a clip region on the canvas.
void DrawThrough(Region clip, const Bitmap& picture, Canvas& canvas) {
  ScopedClip scoped(canvas, std::move(clip));
  PutBitmap(&picture, &canvas, 0, 0, SRCCOPY);
}

// The ellipse inscribed in (cx - f, cy - g, cx + f, cy + g), within `limit`.
Region EllipseAround(int64_t cx, int64_t cy, int64_t f, int64_t g, const Rect& limit) {
  // Coordinates are kept to half the int range, so a large step count cannot overflow the
  // rectangle's int fields.
  auto clamped = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
  return Region::Ellipse(Rect{clamped(cx - f), clamped(cy - g), clamped(cx + f), clamped(cy + g)},
                         limit);
}

// Sweep factors (1024 = 1): tan 11.25°, 22.5°, 33.75°, 45°, then 1 - tan(45° - θ) for the
// same angles past the corner.
constexpr std::array<int64_t, 4> kFirstHalf{204, 424, 684, 1024};
constexpr std::array<int64_t, 3> kSecondHalf{340, 600, 820};
// Edge direction of each quadrant, starting at the top axis.
constexpr std::array<Point, 4> kClockwise{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Point, 4> kCounterClockwise{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

// The four wedges of clock frame i (1..7) as one region within `limit`.
Region ClockWedges(int frame, bool counter_clockwise, const Bitmap& picture, const Rect& limit) {
  // The wedges are built in a square of the larger side centred on the picture. For 640x480: size
  // 640, left 0, top -80, r 320, centre (320, 240).
  const int64_t size = std::max(picture.width(), picture.height());
  const int64_t left = (picture.width() - size) / 2, top = (picture.height() - size) / 2;
  const int64_t r = size / 2;
  const Point centre{static_cast<int>(left + r), static_cast<int>(top + r)};
  const std::array<Point, 4> axes{{{static_cast<int>(left + r), static_cast<int>(top)},
                                   {static_cast<int>(left + size), static_cast<int>(top + r)},
                                   {static_cast<int>(left + r), static_cast<int>(top + size)},
                                   {static_cast<int>(left), static_cast<int>(top + r)}}};
  const auto& directions = counter_clockwise ? kCounterClockwise : kClockwise;
  // The factor is in 1024ths of r along the quadrant's edge direction.
  auto along = [r](Point from, Point direction, int64_t factor) {
    return Point{static_cast<int>(from.x + r * direction.x * factor / 1024),
                 static_cast<int>(from.y + r * direction.y * factor / 1024)};
  };
  Region wedges;
  for (size_t q = 0; q < 4; ++q) {
    std::vector<Point> polygon{centre, axes[q]};
    // Frames 1 to 4 give a triangle from the centre to the axis point and a point along the edge.
    // In frame 2 with r = 320, that point lies 320 * 424 / 1024 = 132 pixels from the axis.
    if (frame <= 4) {
      polygon.push_back(along(axes[q], directions[q], kFirstHalf[static_cast<size_t>(frame - 1)]));
    } else {
      const Point corner = along(axes[q], directions[q], 1024);
      polygon.push_back(corner);
      // Past the corner the wedge goes on down the next side, in that quadrant's clockwise edge
      // direction, toward the next axis.
      polygon.push_back(along(corner, kClockwise[(q + 1) % 4], kSecondHalf[static_cast<size_t>(frame - 5)]));
    }
    wedges = Union(wedges, Region::Polygon(polygon, limit));
  }
  return wedges;
}

}  // namespace

void IrisWipe(int x_step, int y_step, int time, const Bitmap* picture, Canvas* canvas, int centre_x,
              int centre_y) {
  if (!Usable(picture, canvas)) return;
  const FrameRun run;
  ResolveCentre(*picture, centre_x, centre_y);
  // A step of 0 would never cover the picture; the smallest step is 1.
  const int64_t dx = std::max<int64_t>(std::abs(int64_t{x_step}), 1);
  const int64_t dy = std::max<int64_t>(std::abs(int64_t{y_step}), 1);
  const Rect bounds = picture->bounds();
  const Region whole = Region::Rectangle(bounds);
  // A non-negative x step opens the iris; only the x step's sign picks the branch.
  if (x_step >= 0) {
    for (int64_t f = dx, g = dy;; f += dx, g += dy) {
      if (EffectCheckStop()) return;
      FrameTimer frame(time);
      Region opening = EllipseAround(centre_x, centre_y, f, g, bounds);
      // Coverage is tested before the region is moved away, so the loop ends after drawing the
      // first ellipse that fills the bounds.
      const bool covered = opening == whole;
      DrawThrough(std::move(opening), *picture, *canvas);
      frame.Wait();
      if (covered) return;
    }
  }
  // Closing first finds the smallest multiple of the steps whose ellipse covers the picture. It
  // then draws the area outside an ellipse that shrinks by one step per frame until f reaches 0. A
  // stop during the search keeps the last f and g reached.
  int64_t f = 0, g = 0;
  for (int64_t k = 1;; ++k) {
    if (EffectCheckStop()) break;
    f = k * dx;
    g = k * dy;
    if (Difference(whole, EllipseAround(centre_x, centre_y, f, g, bounds)).empty()) break;
  }
  // A quit request ends the frames, but the full picture is still drawn below.
  for (; f > 0 && !host::state.QuitRequested; f -= dx, g -= dy) {
    FrameTimer frame(time);
    DrawThrough(Difference(whole, EllipseAround(centre_x, centre_y, f, g, bounds)), *picture, *canvas);
    frame.Wait();
  }
  PutBitmap(picture, canvas, 0, 0, SRCCOPY);
  host::PumpMessages();
}

void ClockWipe(int direction, int time, const Bitmap* picture, Canvas* canvas) {
  if (!Usable(picture, canvas)) return;
  const FrameRun run;
  // Frame numbers 1 to 4 index kFirstHalf and 5 to 7 index kSecondHalf.
  for (int i = 1; i <= 7; ++i) {
    if (EffectCheckStop()) return;
    FrameTimer frame(time);
    // Only direction 1 sweeps counter-clockwise; any other value sweeps clockwise.
    DrawThrough(ClockWedges(i, direction == 1, *picture, picture->bounds()), *picture, *canvas);
    frame.Wait();
  }
  PutBitmap(picture, canvas, 0, 0, SRCCOPY);
  host::PumpMessages();
}

}  // namespace gfx
