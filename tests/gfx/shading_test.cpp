/*
 * Checks shading, which scales each colour byte of an area by a percent, and BlitKeyShade, which
 * copies one bitmap onto another. It leaves out a key colour and shades the target under a shadow
 * colour. The cases cover exact bytes, inputs that make a call do nothing, clipping and the
 * resulting formats.
 */
#include "gfx/shading.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/bitmap.h"
#include "support/pictures.h"

namespace {

using gfx::Bitmap;
using gfx::PixelFormat;
using gfx_test::Filled;
using gfx_test::Mask;
using gfx_test::Picture;
using gfx_test::Pixels;

// At 33%, 0xFF gives 0x53 = 83, not 84: 33 * 1024 / 100 = 337, and 255 * 337 >> 10 = 83. Above
// 100, bytes rise toward 255 rather than being multiplied: at 150 the middle byte 0xC0 becomes
// 0xE0, not a clamped 288.
TEST(ShadeArea, ScalesEachByteInTenBitFixedPoint) {
  struct Case {
    int percent;
    uint32_t expected;
  };
  const Case cases[] = {{50, 0x40607F}, {150, 0xC0E0FF}, {33, 0x2A3F53},
                        {0, 0x000000},  {200, 0xFFFFFF}, {199, 0xFEFFFF}};
  for (const Case& c : cases) {
    Bitmap picture = Filled(35, 1, 0x80C0FF);
    gfx::ShadeBitmap(&picture, c.percent);
    EXPECT_EQ(Pixels(picture), std::vector<uint32_t>(35, c.expected)) << c.percent;
  }
}

TEST(ShadeArea, IgnoredPercentsLeavePixelsAndFormat) {
  // For these percents, the change count does not move and the format is not converted.
  for (int percent : {100, -1, 201}) {
    Bitmap picture = Filled(2, 2, 0x808080);
    picture.SetFormat(PixelFormat::Rgb565);
    const uint64_t changes = picture.change_count();
    gfx::ShadeBitmap(&picture, percent);
    EXPECT_EQ(picture.change_count(), changes) << percent;
    EXPECT_EQ(picture.format(), PixelFormat::Rgb565);
    EXPECT_EQ(Pixels(picture), std::vector<uint32_t>(4, 0x808080));
  }
  // A null bitmap is accepted.
  gfx::ShadeBitmap(nullptr, 50);
}

TEST(ShadeArea, ClipsLikeTheOriginal) {
  Bitmap picture = Filled(4, 3, 0xFFFFFF);
  gfx::ShadeArea(&picture, 0, 2, 1, 10, 10);  // past the right and bottom edges
  EXPECT_EQ(Mask(picture, 0), "....\n..##\n..##\n");
  picture = Filled(4, 3, 0xFFFFFF);
  gfx::ShadeArea(&picture, 0, -2, -5, 3, 6);  // negative x and y become 0, the size stays
  EXPECT_EQ(Mask(picture, 0), "###.\n###.\n###.\n");
  picture = Filled(4, 3, 0xFFFFFF);
  // x 4 equals the width, so nothing is left to shade.
  gfx::ShadeArea(&picture, 0, 4, 0, 3, 3);
  EXPECT_EQ(Mask(picture, 0), "....\n....\n....\n");
}

TEST(ShadeArea, KeepsTheFormatOfFewerBits) {
  Bitmap picture = Filled(1, 1, 0xF8F8F8);
  picture.SetFormat(PixelFormat::Rgb555);
  gfx::ShadeBitmap(&picture, 50);
  EXPECT_EQ(picture.format(), PixelFormat::Rgb555);
  EXPECT_EQ(picture.pixel(0, 0), 0x787878u);  // 0x7C per byte, low bits dropped
}

// K serves as the key, H as the shadow colour, P as an ordinary colour and T as the target's fill.
constexpr uint32_t K = 0x00FF00, H = 0xFF00FF, P = 0x123456, T = 0x80C0FF;

TEST(BlitKeyShade, KeyLeavesShadowShadesOthersCopy) {
  struct Case {
    int64_t key, shadow;
    int percent;
    std::vector<uint32_t> expected;
  };
  // Under the key, a pixel keeps T; under the shadow, it gets T shaded by the percent; P is
  // copied. -1 turns a colour off and -2 takes the source's top-left pixel.
  const Case cases[] = {
      {K, H, 50, {T, 0x40607F, P}},
      {K, H, 150, {T, 0xC0E0FF, P}},
      {K, H, 100, {T, T, P}},         // the shadow acts as a second transparent colour
      {-2, H, 0, {T, 0, P}},          // -2: the source's top-left colour is the key
      {-1, -1, 50, {K, H, P}},        // a plain copy
      {-1, -2, 0, {0, H, P}},         // -2 as the shadow
      {-3, H, 50, {T, T, T}},         // invalid colours or percents: nothing
      {K, 0x1000000, 50, {T, T, T}},
      {K, H, 201, {T, T, T}},
  };
  for (const Case& c : cases) {
    Bitmap source = Picture(3, {K, H, P});
    Bitmap target = Filled(3, 1, T);
    gfx::BlitKeyShade(&source, &target, 0, 0, c.key, c.shadow, c.percent);
    EXPECT_EQ(Pixels(target), c.expected) << c.key << " " << c.shadow << " " << c.percent;
  }
}

TEST(BlitKeyShade, ClipsAndLeavesBothBitmapsTwentyFourBit) {
  Bitmap source = Filled(3, 3, P);
  source.SetFormat(PixelFormat::Rgb565);
  Bitmap target = Filled(4, 4, T);
  target.SetFormat(PixelFormat::Pal8);
  // Drawn at (-1, 2), the 3 x 3 source lands on columns 0..1 of rows 2..3.
  gfx::BlitKeyShade(&source, &target, -1, 2, -1, -1, 100);
  EXPECT_EQ(Mask(target, source.pixel(0, 0)), "....\n....\n##..\n##..\n");
  EXPECT_EQ(source.format(), PixelFormat::Rgb24);
  EXPECT_EQ(target.format(), PixelFormat::Rgb24);
  gfx::BlitKeyShade(&source, &target, 4, 0, -1, -1, 100);
  // One draw starts at the right edge and the other ends left of column 0, so the mask stays the
  // same.
  gfx::BlitKeyShade(&source, &target, -3, 0, -1, -1, 100);
  EXPECT_EQ(Mask(target, source.pixel(0, 0)), "....\n....\n##..\n##..\n");
}

}  // namespace
