#pragma once
// Deterministic noise and light: every "random" value is a hash of its position and a seed,
// so the pictures come out the same on every run.
#include <cstdint>

#include "gfx/region.h"
#include "shapes.h"
#include "sheet.h"

namespace demo {

// A value in [0, 1) for an integer position.
double Hash(int x, int y, uint32_t seed);
// Smooth noise in [0, 1] that changes over about one unit.
double Noise(double x, double y, uint32_t seed);
// Noise summed over `octaves` ever finer scales, in [0, 1].
double Fractal(double x, double y, uint32_t seed, int octaves);

// Adds light around `centre`: `colour` times `strength`, fading to nothing at the radii.
void AddGlow(Sheet& sheet, Vec centre, double rx, double ry, uint32_t colour, double strength);
inline void AddGlow(Sheet& sheet, Vec centre, double radius, uint32_t colour, double strength) {
  AddGlow(sheet, centre, radius, radius, colour, strength);
}
// Brightens or darkens each pixel of the area by up to `amount` (0..1), pixel by pixel.
void Grain(Sheet& sheet, const gfx::Region& area, double amount, uint32_t seed);
// Darkens the picture toward its corners by up to `strength` (0..1).
void Vignette(Sheet& sheet, double strength);

}  // namespace demo
