/*
 * Keeps each picture as a sheet at kScale times its size and reduces every kScale x kScale block
 * to one picture pixel. Finish averages the whole block. FinishKeyed averages only the painted
 * pixels and otherwise keeps the key or shadow colour exactly. Cut copies part of a finished
 * picture.
 */
#include "sheet.h"

#include <array>

#include "colour.h"
#include "gfx/copies.h"
#include "gfx/fills.h"

namespace demo {

namespace {

// Four sheet pixels lie behind each picture pixel.
constexpr int kBlockPixels = kScale * kScale;

// Calls visit(colour) for each sheet pixel of the block behind picture pixel (x, y).
template <typename Visit>
void ForEachInBlock(const gfx::Bitmap& sheet, int x, int y, Visit&& visit) {
  for (int dy = 0; dy < kScale; ++dy)
    for (int dx = 0; dx < kScale; ++dx) visit(sheet.pixel(x * kScale + dx, y * kScale + dy));
}

struct ColourSum {
  int r = 0, g = 0, b = 0, count = 0;
  void Add(uint32_t c) {
    r += RedOf(c);
    g += GreenOf(c);
    b += BlueOf(c);
    ++count;
  }
  uint32_t Average() const {
    const int half = count / 2;
    // Adding half the count before the integer division rounds to the nearest value. With 4
    // samples summing to 10, the result is (10 + 2) / 4 = 3.
    return Rgb((r + half) / count, (g + half) / count, (b + half) / count);
  }
};

// A painted colour that happens to average to a special colour moves off it by one step.
uint32_t AwayFromSpecial(uint32_t c) {
  // Flipping the lowest green bit moves a painted colour just off the key or shadow colour, so it
  // is never read back as one.
  if (c == kKeyColour || c == kShadowColour) return c ^ 0x000100;
  return c;
}

uint32_t KeyedBlock(const gfx::Bitmap& sheet, int x, int y) {
  ColourSum painted;
  int keys = 0, shadows = 0;
  ForEachInBlock(sheet, x, y, [&](uint32_t c) {
    if (c == kKeyColour)
      ++keys;
    else if (c == kShadowColour)
      ++shadows;
    else
      painted.Add(c);
  });
  // At least 2 of the 4 pixels must be painted for the block to take the painted average.
  // Otherwise the shadow colour wins only with more shadow than key pixels. For example, 1
  // painted, 2 shadow and 1 key gives shadow, and a tie gives key.
  if (painted.count * 2 >= kBlockPixels) return AwayFromSpecial(painted.Average());
  return shadows > keys ? kShadowColour : kKeyColour;
}

}  // namespace

Sheet NewSheet(int width, int height, uint32_t colour) {
  Sheet sheet;
  sheet.width = width;
  sheet.height = height;
  // The bitmap is kScale times the picture size in both directions; width and height stay in
  // picture pixels.
  sheet.bitmap = gfx::Bitmap(width * kScale, height * kScale, gfx::PixelFormat::Rgb24);
  gfx::FillBitmap(&sheet.bitmap, colour);
  return sheet;
}

gfx::Bitmap Finish(const Sheet& sheet) {
  gfx::Bitmap picture(sheet.width, sheet.height, gfx::PixelFormat::Rgb24);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) {
      ColourSum sum;
      ForEachInBlock(sheet.bitmap, x, y, [&](uint32_t c) { sum.Add(c); });
      picture.set_pixel(x, y, sum.Average());
    }
  return picture;
}

gfx::Bitmap FinishKeyed(const Sheet& sheet) {
  gfx::Bitmap picture(sheet.width, sheet.height, gfx::PixelFormat::Rgb24);
  for (int y = 0; y < sheet.height; ++y)
    for (int x = 0; x < sheet.width; ++x) picture.set_pixel(x, y, KeyedBlock(sheet.bitmap, x, y));
  return picture;
}

gfx::Bitmap Cut(gfx::Bitmap& picture, int x, int y, int w, int h) {
  gfx::Bitmap part(w, h, gfx::PixelFormat::Rgb24);
  gfx::GrabArea(&picture.canvas(), x, y, &part);
  return part;
}

}  // namespace demo
