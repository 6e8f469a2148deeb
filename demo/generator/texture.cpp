/*
 * Supplies repeatable noise and light passes for painted sheets. Hash scrambles an integer point
 * and a seed. Noise blends the four Hash values around a point with smoothstep weights, and
 * Fractal layers Noise at doubling frequencies. AddGlow, Grain and Vignette rework pixels through
 * ShadePixels callbacks.
 */
#include "texture.h"

#include <algorithm>
#include <cmath>

#include "colour.h"
#include "paint.h"

namespace demo {

namespace {
double Smooth(double t) { return t * t * (3 - 2 * t); }

uint32_t AddLight(uint32_t c, uint32_t light, double amount) {
  return Rgb(ClampByte(RedOf(c) + RedOf(light) * amount),
             ClampByte(GreenOf(c) + GreenOf(light) * amount),
             ClampByte(BlueOf(c) + BlueOf(light) * amount));
}
}  // namespace

double Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
               static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // Keeps the top 24 bits and divides by 2^24, so the largest result is just under 1.
  return (h >> 8) / 16777216.0;
}

double Noise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  const double bottom =
      Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return top + (bottom - top) * ty;
}

double Fractal(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave uses seed + i, so the layers do not share lattice values.
    sum += Noise(x, y, seed + i) * weight;
    total += weight;
    weight /= 2;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed weights keeps the result in [0, 1]; three octaves give weights 1, 0.5
  // and 0.25, a total of 1.75.
  return sum / total;
}

void AddGlow(Sheet& sheet, Vec centre, double rx, double ry, uint32_t colour, double strength) {
  const gfx::Region area = AreaOf(sheet, Box(centre.x - rx, centre.y - ry, 2 * rx, 2 * ry));
  ShadePixels(sheet, area, [&](double x, double y, uint32_t c) {
    const double d = std::hypot((x - centre.x) / rx, (y - centre.y) / ry);
    if (d >= 1) return c;
    // Squaring the falloff keeps the edge soft: halfway out, a d of 0.5 gives a fade of 0.25.
    const double fade = (1 - d) * (1 - d);
    return AddLight(c, colour, strength * fade);
  });
}

void Grain(Sheet& sheet, const gfx::Region& area, double amount, uint32_t seed) {
  ShadePixels(sheet, area, [&](double x, double y, uint32_t c) {
    const double v =
        (Hash(static_cast<int>(x * kScale), static_cast<int>(y * kScale), seed) - 0.5) * 2;
    return v > 0 ? Lighter(c, v * amount) : Darker(c, -v * amount);
  });
}

void Vignette(Sheet& sheet, double strength) {
  const double cx = sheet.width / 2.0, cy = sheet.height / 2.0;
  ShadePixels(sheet, WholeSheet(sheet), [&](double x, double y, uint32_t c) {
    // Dividing by sqrt 2 makes d 0 at the centre and 1 in the corners; darkening starts at a d of
    // 0.45 and reaches full strength at the corners.
    const double d = std::hypot((x - cx) / cx, (y - cy) / cy) / std::sqrt(2.0);
    return Darker(c, strength * std::clamp((d - 0.45) / 0.55, 0.0, 1.0));
  });
}

}  // namespace demo
