/*
 * Builds outlines as lists of points. Curved outlines are sampled into corners, and strokes are
 * made by offsetting a path to both sides. Curve produces the paths that TaperedStroke widens into
 * bands. Moved, Mirrored and Scaled take a shape by value and return the changed copy.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace demo {

namespace {
// A full ellipse gets 96 corners. An arc gets a share in proportion to its sweep, but never fewer
// than 3.
constexpr int kCurveCorners = 96;

Vec Normal(Vec a, Vec b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  // A zero-length segment has no direction, so its normal is zero and the stroke pinches to the
  // path point there.
  if (length == 0) return {0, 0};
  return {-dy / length, dx / length};
}
}  // namespace

Shape Box(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  return Arc(cx, cy, rx, ry, 0, 2 * std::numbers::pi);
}

Shape Arc(double cx, double cy, double rx, double ry, double from, double to) {
  Shape shape;
  // A half-turn arc gets 48 corners and 49 points. Both ends are included, so a full ellipse
  // repeats its first point at the end.
  const int corners =
      std::max(3, static_cast<int>(kCurveCorners * std::abs(to - from) / (2 * std::numbers::pi)));
  for (int i = 0; i <= corners; ++i) {
    const double angle = from + (to - from) * i / corners;
    shape.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
  }
  return shape;
}

Shape RoundBox(double x, double y, double w, double h, double radius) {
  Shape shape;
  const double quarter = std::numbers::pi / 2;
  const Vec centres[4] = {{x + w - radius, y + radius},
                          {x + w - radius, y + h - radius},
                          {x + radius, y + h - radius},
                          {x + radius, y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 starts at -pi/2 around the top-right centre. The corners then run top-right,
    // bottom-right, bottom-left, top-left, nine points each.
    const double start = (corner - 1) * quarter;
    for (int i = 0; i <= 8; ++i) {
      const double angle = start + quarter * i / 8;
      shape.push_back({centres[corner].x + radius * std::cos(angle),
                       centres[corner].y + radius * std::sin(angle)});
    }
  }
  return shape;
}

Shape Stroke(Vec a, Vec b, double width) { return TaperedStroke({a, b}, width, width); }

Shape TaperedStroke(const std::vector<Vec>& path, double start_width, double end_width) {
  Shape left, right;
  const size_t n = path.size();
  for (size_t i = 0; i < n; ++i) {
    // Each point's normal uses the chord from the previous to the next point. At the ends, the
    // point itself stands in for the missing neighbour.
    const Vec from = path[i > 0 ? i - 1 : 0], to = path[i + 1 < n ? i + 1 : n - 1];
    const Vec normal = Normal(from, to);
    // Width changes linearly along the points. With 3 points from 2 to 6 the widths are 2, 4, 6.
    // The max keeps a one-point path from dividing by zero.
    const double half =
        (start_width + (end_width - start_width) * i / std::max<size_t>(1, n - 1)) / 2;
    left.push_back({path[i].x + normal.x * half, path[i].y + normal.y * half});
    right.push_back({path[i].x - normal.x * half, path[i].y - normal.y * half});
  }
  // Appending the right side in reverse makes one polygon that runs out along one side and back
  // along the other.
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

std::vector<Vec> Curve(Vec a, Vec b, Vec c, int steps) {
  std::vector<Vec> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    // A quadratic Bézier point found by nested interpolation. The result has steps + 1 points,
    // starting at a and ending at c.
    points.push_back(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
  }
  return points;
}

Shape Moved(Shape shape, double dx, double dy) {
  for (Vec& p : shape) p = {p.x + dx, p.y + dy};
  return shape;
}

Shape Mirrored(Shape shape, double axis) {
  // x becomes 2 * axis - x, so x 76 about axis 100 becomes 124.
  for (Vec& p : shape) p.x = 2 * axis - p.x;
  return shape;
}

Shape Scaled(Shape shape, Vec origin, double sx, double sy) {
  for (Vec& p : shape) p = {origin.x + (p.x - origin.x) * sx, origin.y + (p.y - origin.y) * sy};
  return shape;
}

Vec Lerp(Vec a, Vec b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace demo
