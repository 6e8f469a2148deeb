/*
 * Turns shapes in picture coordinates into raster regions scaled by kScale, and paints a region by
 * clipping the canvas to it and filling its bounding rectangle. Outlines come from unioning a
 * shape's region with twelve shifted copies, painted in the line colour before the fill covers the
 * inside. Blends and gradients go through ShadePixels, which computes each pixel from its centre.
 * CopyThrough copies raw three-byte pixel runs row by row from another sheet.
 */
#include "paint.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "colour.h"
#include "gfx/canvas.h"
#include "gfx/fills.h"

namespace demo {

namespace {
// Each vertex is offset by (dx, dy), scaled by kScale and rounded to the nearest sheet pixel; the
// region is clipped to the bitmap's bounds.
gfx::Region PolygonArea(const Sheet& sheet, const Shape& shape, double dx, double dy) {
  std::vector<gfx::Point> points;
  points.reserve(shape.size());
  for (const Vec& p : shape)
    points.push_back({static_cast<int>(std::lround((p.x + dx) * kScale)),
                      static_cast<int>(std::lround((p.y + dy) * kScale))});
  return gfx::Region::Polygon(points, sheet.bitmap.bounds());
}
}  // namespace

gfx::Region AreaOf(const Sheet& sheet, const Shape& shape) {
  return PolygonArea(sheet, shape, 0, 0);
}

gfx::Region GrownAreaOf(const Sheet& sheet, const Shape& shape, double width) {
  gfx::Region grown = AreaOf(sheet, shape);
  // Twelve shifts 30 degrees apart approximate growing the shape by width, so the edge of the
  // grown area is polygonal rather than round.
  constexpr int kDirections = 12;
  for (int i = 0; i < kDirections; ++i) {
    const double angle = 2 * std::numbers::pi * i / kDirections;
    grown = gfx::Union(grown,
                       PolygonArea(sheet, shape, width * std::cos(angle), width * std::sin(angle)));
  }
  return grown;
}

gfx::Region WholeSheet(const Sheet& sheet) { return gfx::Region::Rectangle(sheet.bitmap.bounds()); }

void Paint(Sheet& sheet, const gfx::Region& area, uint32_t colour) {
  // An empty region returns before the clip is touched.
  if (area.empty()) return;
  gfx::Canvas& canvas = sheet.bitmap.canvas();
  // The clip limits the rectangle fill to the region's pixels; resetting it afterwards keeps later
  // canvas drawing unclipped.
  canvas.clip = std::make_shared<gfx::Region>(area);
  const gfx::Rect bounds = area.bounds();
  gfx::FillArea(&canvas, colour, bounds.left, bounds.top, bounds.width(), bounds.height());
  canvas.clip.reset();
}

void Paint(Sheet& sheet, const Shape& shape, uint32_t colour) {
  Paint(sheet, AreaOf(sheet, shape), colour);
}

gfx::Region AreaOf(const Sheet& sheet, std::span<const Shape> shapes) {
  gfx::Region area;
  for (const Shape& shape : shapes) area = gfx::Union(area, AreaOf(sheet, shape));
  return area;
}

void PaintOutlined(Sheet& sheet, std::span<const Shape> shapes, uint32_t fill, uint32_t line,
                   double width) {
  gfx::Region grown;
  // The grown union is painted in the line colour first and the original shapes over it, so only a
  // band about width wide keeps the line colour, and overlapping shapes share one outline.
  for (const Shape& shape : shapes) grown = gfx::Union(grown, GrownAreaOf(sheet, shape, width));
  Paint(sheet, grown, line);
  Paint(sheet, AreaOf(sheet, shapes), fill);
}

void PaintOutlined(Sheet& sheet, const Shape& shape, uint32_t fill, uint32_t line, double width) {
  PaintOutlined(sheet, std::span<const Shape>(&shape, 1), fill, line, width);
}

void Blend(Sheet& sheet, const gfx::Region& area, uint32_t colour, double alpha) {
  ShadePixels(sheet, area, [&](double, double, uint32_t c) { return Mix(c, colour, alpha); });
}

void Blend(Sheet& sheet, const Shape& shape, uint32_t colour, double alpha) {
  Blend(sheet, AreaOf(sheet, shape), colour, alpha);
}

void CopyThrough(Sheet& sheet, const Sheet& source, const gfx::Region& area) {
  // Assumes both bitmaps are the same size with three bytes per pixel, since each run's byte
  // offset is run.left * 3 in both.
  for (int y = area.top(); y < area.bottom(); ++y)
    for (const gfx::Span& run : area.row(y))
      std::memcpy(sheet.bitmap.row(y) + run.left * 3, source.bitmap.row(y) + run.left * 3,
                  static_cast<size_t>(run.right - run.left) * 3);
}

uint32_t ColourAt(std::span<const Stop> stops, double at) {
  // Empty stops give black; at or before the first stop gives its colour, and past the last gives
  // the last colour.
  if (stops.empty()) return kBlack;
  if (at <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i)
    if (at < stops[i].at) {
      const Stop& a = stops[i - 1];
      const Stop& b = stops[i];
      // This point is reached only when a.at <= at < b.at, so b.at - a.at is never zero; with
      // stops 0 and 200, at 100 mixes halfway.
      return Mix(a.colour, b.colour, (at - a.at) / (b.at - a.at));
    }
  return stops.back().colour;
}

void PaintGradient(Sheet& sheet, const gfx::Region& area, std::span<const Stop> stops) {
  // Only the pixel's y is used; x and the old colour are ignored.
  ShadePixels(sheet, area, [&](double, double y, uint32_t) { return ColourAt(stops, y); });
}

}  // namespace demo
