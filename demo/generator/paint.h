#pragma once
// Painting shapes onto a sheet through the raster library's regions: solid fills (a clip
// region and a rectangle fill), translucent fills, vertical gradients and per-pixel shading.
#include <cstdint>
#include <span>

#include "gfx/region.h"
#include "shapes.h"
#include "sheet.h"

namespace demo {

// The sheet pixels inside a shape.
gfx::Region AreaOf(const Sheet& sheet, const Shape& shape);
// The shape grown by `width` on every side.
gfx::Region GrownAreaOf(const Sheet& sheet, const Shape& shape, double width);
gfx::Region WholeSheet(const Sheet& sheet);

void Paint(Sheet& sheet, const gfx::Region& area, uint32_t colour);
void Paint(Sheet& sheet, const Shape& shape, uint32_t colour);
// The sheet pixels inside any of the shapes.
gfx::Region AreaOf(const Sheet& sheet, std::span<const Shape> shapes);

// The shapes in `fill` with an outline `width` wide in `line` around them all.
void PaintOutlined(Sheet& sheet, std::span<const Shape> shapes, uint32_t fill, uint32_t line,
                   double width);
void PaintOutlined(Sheet& sheet, const Shape& shape, uint32_t fill, uint32_t line, double width);
// Covers the area with `colour` at opacity `alpha` (0..1).
void Blend(Sheet& sheet, const gfx::Region& area, uint32_t colour, double alpha);
void Blend(Sheet& sheet, const Shape& shape, uint32_t colour, double alpha);

// Copies the area from another sheet of the same size (a view painted on its own, seen
// through a window).
void CopyThrough(Sheet& sheet, const Sheet& source, const gfx::Region& area);

// A colour stop of a gradient: `at` is a picture coordinate or a fraction.
struct Stop {
  double at;
  uint32_t colour;
};
uint32_t ColourAt(std::span<const Stop> stops, double at);
// A vertical gradient over the area, its stops at picture y coordinates.
void PaintGradient(Sheet& sheet, const gfx::Region& area, std::span<const Stop> stops);

// Replaces each pixel of the area by shade(x, y, colour), with x and y the pixel's centre in
// picture coordinates.
template <typename Shade>
void ShadePixels(Sheet& sheet, const gfx::Region& area, Shade&& shade) {
  gfx::Bitmap& bitmap = sheet.bitmap;
  for (int y = area.top(); y < area.bottom(); ++y)
    for (const gfx::Span& run : area.row(y))
      for (int x = run.left; x < run.right; ++x)
        bitmap.set_pixel(x, y, shade((x + 0.5) / kScale, (y + 0.5) / kScale, bitmap.pixel(x, y)));
}

}  // namespace demo
