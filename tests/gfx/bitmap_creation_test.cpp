/*
 * Tests the bitmap factory functions: NewBitmap picking size and pixel format from a bit count,
 * the two-colour bitmap built from a fixed BMP image, reshaping and format matching between
 * bitmaps, and the sizing of memory streams. Each test builds its objects through these functions
 * and checks width, height, format and pixels afterwards. No state is shared between tests.
 */
#include "gfx/bitmap_creation.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/canvas.h"
#include "support/pictures.h"

namespace {

using gfx::PixelFormat;

// A zero width or height leaves the bitmap 0x0, but the format still follows the bit count. A
// count with no matching format, such as 7 or -1, gives Device.
TEST(NewBitmap, SizeAppliesOnlyWhenBothArePositive) {
  struct Case {
    int width, height, bits;
    int expected_width, expected_height;
    PixelFormat expected_format;
  };
  const Case cases[] = {
      {8, 8, 4, 8, 8, PixelFormat::Pal4},
      {0, 5, 24, 0, 0, PixelFormat::Rgb24},
      {0, 0, -1, 0, 0, PixelFormat::Device},
      {3, 2, 1, 3, 2, PixelFormat::Mono},
      {0, 2, 1, 1, 1, PixelFormat::Mono},  // bit count 1 starts from a 1x1 bitmap
      {3, 2, 7, 3, 2, PixelFormat::Device},
      {40000, 2, 24, 0, 0, PixelFormat::Rgb24},  // too large for a bitmap: empty
  };
  for (const Case& c : cases) {
    auto bitmap = gfx::NewBitmap(c.width, c.height, c.bits);
    EXPECT_EQ(bitmap->width(), c.expected_width) << c.width << "x" << c.height << "@" << c.bits;
    EXPECT_EQ(bitmap->height(), c.expected_height);
    EXPECT_EQ(bitmap->format(), c.expected_format);
    // Every new bitmap's canvas starts in SRCCOPY mode, whatever its size or format.
    EXPECT_EQ(bitmap->canvas().copy_mode, gfx::SRCCOPY);
  }
}

TEST(NewTwoColourBitmap, BuiltFromTheTemplate) {
  // Each colour is written into its palette entry from its high byte down, followed by a zero
  // byte, so 0x112233 becomes 0x11, 0x22, 0x33, 0.
  const auto image = gfx::TwoColourBmpImage(0x112233, 0xAABBCC);
  const std::vector<uint8_t> expected{
      'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                    // file header
      40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0,       // info header
      4, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0x11, 0x22, 0x33, 0, 0xAA, 0xBB, 0xCC, 0,                          // palette
      0, 0, 0, 0};                                                       // the pixel
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.end()), expected);

  // All six pixels read 0, which here is also the first colour.
  auto roll = gfx::NewTwoColourBitmap(3, 2, 0x000000, 0xFFFFFF);
  EXPECT_EQ(roll->width(), 3);
  EXPECT_EQ(roll->format(), PixelFormat::Mono);
  EXPECT_EQ(gfx_test::Pixels(*roll), std::vector<uint32_t>(6, 0));
  // Drawing keeps to the two colours.
  roll->set_pixel(0, 0, 0xC0C0C0);
  // ConformArea maps the off-palette 0xC0C0C0 onto one of the bitmap's two colours, white in this
  // case.
  roll->ConformArea(roll->bounds());
  EXPECT_EQ(roll->pixel(0, 0), 0xFFFFFFu);

  // A width of 1 with height 100 does not give a 1x100 bitmap. It gives 1x1, holding the first
  // colour.
  auto thin = gfx::NewTwoColourBitmap(1, 100, 0x0000FF, 0);
  EXPECT_EQ(thin->width(), 1);
  EXPECT_EQ(thin->height(), 1);
  EXPECT_EQ(thin->pixel(0, 0), 0x0000FFu);
}

TEST(BitmapFormats, ReshapeMatchAndSetBits) {
  auto bitmap = gfx::NewBitmap(4, 4, 24);
  bitmap->set_pixel(0, 0, 0x123456);
  // Converting in place to Rgb565 drops low bits per channel. 0x12 keeps 5 bits and becomes 0x10,
  // 0x34 keeps 6 and stays 0x34, 0x56 keeps 5 and becomes 0x50.
  gfx::ReshapeBitmap(bitmap.get(), 4, 4, 16);  // same size: pixels stay
  EXPECT_EQ(bitmap->format(), PixelFormat::Rgb565);
  EXPECT_EQ(bitmap->pixel(0, 0), 0x103450u);
  // A zero width leaves the size unchanged.
  gfx::ReshapeBitmap(bitmap.get(), 0, 9, -1);
  EXPECT_EQ(bitmap->width(), 4);

  gfx::Bitmap target;
  // Bit count -1 copies the source's format. Both 8 and 5 give Pal8, and a null source leaves the
  // target as it was.
  gfx::MatchBitmap(bitmap.get(), &target, -1);
  EXPECT_EQ(target.width(), 4);
  EXPECT_EQ(target.format(), PixelFormat::Rgb565);
  gfx::MatchBitmap(bitmap.get(), &target, 8);
  EXPECT_EQ(target.format(), PixelFormat::Pal8);
  gfx::MatchBitmap(bitmap.get(), &target, 5);
  EXPECT_EQ(target.format(), PixelFormat::Pal8);
  gfx::MatchBitmap(nullptr, &target, 24);
  EXPECT_EQ(target.format(), PixelFormat::Pal8);

  // SetBitmapBits returns the format before the change. The first call turns Pal8 into Rgb24.
  // Count 3 matches no format, so the second call leaves Rgb24 and returns it.
  EXPECT_EQ(gfx::SetBitmapBits(&target, 24), PixelFormat::Pal8);
  EXPECT_EQ(gfx::SetBitmapBits(&target, 3), PixelFormat::Rgb24);
  EXPECT_EQ(target.format(), PixelFormat::Rgb24);
}

TEST(NewMemoryStream, SizedOnlyForSensibleSizes) {
  // Negative sizes and 2^40 both yield an empty stream.
  EXPECT_EQ(gfx::NewMemoryStream(10).size(), 10u);
  EXPECT_TRUE(gfx::NewMemoryStream(-5).empty());
  EXPECT_TRUE(gfx::NewMemoryStream(int64_t{1} << 40).empty());
}

}  // namespace
