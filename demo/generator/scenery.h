#pragma once
// Pieces of scenery that several backgrounds share: skies, clouds, stars, distant towns and
// foliage.
#include <cstdint>
#include <span>

#include "gfx/region.h"
#include "paint.h"
#include "sheet.h"

namespace demo {

// Scattered stars over the area, about `density` per pixel, the brighter ones with a halo.
void Stars(Sheet& sheet, const gfx::Region& area, double density, uint32_t seed);

// Soft streaks of cloud over the area, stretched `stretch` times wider than tall, `size`
// pixels across; `tint` gives a cloud's colour by its picture y.
void Clouds(Sheet& sheet, const gfx::Region& area, double size, double stretch, double cover,
            std::span<const Stop> tint, double opacity, uint32_t seed);

// A row of building silhouettes standing on `base` between `left` and `right`, with a few lit
// windows.
struct Skyline {
  double left = 0, right = 0, base = 0;
  double low = 10, high = 40;  // building heights
  uint32_t colour = 0, window = 0;
  double lit = 0.2;  // share of windows lit
  uint32_t seed = 1;
};
void PaintSkyline(Sheet& sheet, const Skyline& skyline);

// A crescent moon: the disc less a disc moved up and to the right, with a faint halo.
void Crescent(Sheet& sheet, Vec centre, double radius, uint32_t colour);

// A clump of leaves around `centre`: overlapping blobs, darker below, lighter on top.
void Foliage(Sheet& sheet, Vec centre, double radius, uint32_t dark, uint32_t light, uint32_t seed);

}  // namespace demo
