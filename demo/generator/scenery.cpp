/*
 * Paints scenery pieces onto a sheet in picture coordinates. Every random choice comes from Hash
 * with the caller's seed, plus fixed offsets for independent draws, so the same arguments always
 * give the same picture. Stars and Clouds work inside a given region. PaintSkyline, Crescent and
 * Foliage paint shapes around given positions.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "colour.h"
#include "texture.h"

namespace demo {

void Stars(Sheet& sheet, const gfx::Region& area, double density, uint32_t seed) {
  const gfx::Rect bounds = area.bounds();
  // Region bounds are in sheet pixels. Dividing by kScale walks the picture pixels they cover.
  for (int y = bounds.top / kScale; y < bounds.bottom / kScale; ++y)
    for (int x = bounds.left / kScale; x < bounds.right / kScale; ++x) {
      // A star is placed where the hash falls below density, and only if its block's top-left
      // sheet pixel is inside the area.
      if (Hash(x, y, seed) >= density || !area.Contains(x * kScale, y * kScale)) continue;
      const double brightness = Hash(x, y, seed + 1);
      const uint32_t colour = Mix(Rgb(190, 200, 255), Rgb(255, 240, 210), Hash(x, y, seed + 2));
      // Size and opacity grow with brightness. For brightness 0.5 the radius is 0.85 and the
      // opacity 0.725.
      Blend(sheet, Ellipse(x + 0.5, y + 0.5, 0.6 + brightness * 0.5, 0.6 + brightness * 0.5),
            colour, 0.45 + brightness * 0.55);
      if (brightness > 0.85) AddGlow(sheet, {x + 0.5, y + 0.5}, 5, colour, 0.25);
    }
}

void Clouds(Sheet& sheet, const gfx::Region& area, double size, double stretch, double cover,
            std::span<const Stop> tint, double opacity, uint32_t seed) {
  ShadePixels(sheet, area, [&](double x, double y, uint32_t c) {
    const double density = Fractal(x / (size * stretch), y / size, seed, 5);
    // Below the threshold 1 - cover there is no cloud, and the amount reaches full 0.18 above it.
    // With cover 0.4, a density of 0.69 gives 0.5.
    const double amount = std::clamp((density - (1 - cover)) / 0.18, 0.0, 1.0);
    return Mix(c, ColourAt(tint, y), amount * opacity);
  });
}

void PaintSkyline(Sheet& sheet, const Skyline& skyline) {
  double x = skyline.left;
  // Buildings are laid left to right until x passes right, so the last one may extend beyond it.
  for (int i = 0; x < skyline.right; ++i) {
    const double width = 14 + Hash(i, 0, skyline.seed) * 30;
    const double height = skyline.low + Hash(i, 1, skyline.seed) * (skyline.high - skyline.low);
    const double top = skyline.base - height;
    // Each building is darkened by its own hashed amount, up to 15%.
    const uint32_t colour = Mix(skyline.colour, kBlack, Hash(i, 2, skyline.seed) * 0.15);
    // Each box is one pixel wider than the step to the next building, so neighbours overlap and no
    // gap opens between them.
    Paint(sheet, Box(x, top, width + 1, height), colour);
    if (Hash(i, 3, skyline.seed) < 0.3)  // a roof mast or water tank
      Paint(sheet, Box(x + width * 0.3, top - 5, 2, 5), colour);
    // Windows sit on a grid every 5 pixels down and 4 across, inset from the building's edges.
    // Each one is lit when its position hash is below lit.
    for (double wy = top + 3; wy < skyline.base - 3; wy += 5)
      for (double wx = x + 3; wx < x + width - 2; wx += 4)
        if (Hash(static_cast<int>(wx * 7), static_cast<int>(wy * 7), skyline.seed + 4) <
            skyline.lit)
          Blend(sheet, Box(wx, wy, 1.5, 2), skyline.window, 0.85);
    x += width;
  }
}

void Crescent(Sheet& sheet, Vec centre, double radius, uint32_t colour) {
  const gfx::Region disc = AreaOf(sheet, Ellipse(centre.x, centre.y, radius, radius));
  const gfx::Region cut = AreaOf(sheet, Ellipse(centre.x + radius * 0.45, centre.y - radius * 0.3,
                                                radius * 0.92, radius * 0.92));
  AddGlow(sheet, centre, radius * 4.5, Rgb(130, 140, 200), 0.22);
  Paint(sheet, gfx::Difference(disc, cut), colour);
}

void Foliage(Sheet& sheet, Vec centre, double radius, uint32_t dark, uint32_t light,
             uint32_t seed) {
  constexpr int kBlobs = 14;
  for (int i = 0; i < kBlobs; ++i) {
    // Taking the square root of the hash spreads the blob centres evenly over the disc's area,
    // within 0.6 of the radius. Vertical offsets are squashed to 0.8.
    const double angle = Hash(i, 0, seed) * 6.2832;
    const double distance = std::sqrt(Hash(i, 1, seed)) * radius * 0.6;
    const Vec at{centre.x + std::cos(angle) * distance,
                 centre.y + std::sin(angle) * distance * 0.8};
    const double size = radius * (0.35 + Hash(i, 2, seed) * 0.25);
    // Height is 1 at the clump's top (centre.y - radius) and 0 at its bottom. It lightens the blob
    // and strengthens its highlight.
    const double height = std::clamp((centre.y + radius - at.y) / (2 * radius), 0.0, 1.0);
    const uint32_t colour = Mix(dark, light, height * 0.8);
    Paint(sheet, Ellipse(at.x, at.y, size, size * 0.85), colour);
    Blend(sheet, Ellipse(at.x - size * 0.25, at.y - size * 0.3, size * 0.5, size * 0.4), light,
          0.35 * height);
  }
}

}  // namespace demo
