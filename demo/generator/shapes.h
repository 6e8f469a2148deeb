#pragma once
// Outlines in picture coordinates: every shape is a polygon (curves are polygons with many
// corners), so one region builder paints them all and every shape can be moved, mirrored,
// scaled and grown the same way.
#include <vector>

namespace demo {

struct Vec {
  double x = 0, y = 0;
};

using Shape = std::vector<Vec>;

Shape Box(double x, double y, double w, double h);
Shape Ellipse(double cx, double cy, double rx, double ry);
// The part of an ellipse's outline from angle `from` to `to` (radians, 0 = right, clockwise on
// screen), closed by a straight line.
Shape Arc(double cx, double cy, double rx, double ry, double from, double to);
Shape RoundBox(double x, double y, double w, double h, double radius);
// A straight band of the given width from a to b.
Shape Stroke(Vec a, Vec b, double width);
// A band along a polyline, tapering from `start_width` to `end_width`.
Shape TaperedStroke(const std::vector<Vec>& path, double start_width, double end_width);
// A quadratic curve from a to c pulled toward b, as `steps` points.
std::vector<Vec> Curve(Vec a, Vec b, Vec c, int steps = 16);

Shape Moved(Shape shape, double dx, double dy);
// Mirrored about the vertical line x = axis.
Shape Mirrored(Shape shape, double axis);
Shape Scaled(Shape shape, Vec origin, double sx, double sy);

Vec Lerp(Vec a, Vec b, double t);

}  // namespace demo
