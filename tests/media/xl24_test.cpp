// XL24 decoding code by code, damaged images, and the encoder's round trip.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "media/byte_order.h"
#include "media/xl24.h"

namespace media_test {
namespace {

// The image is the four-byte signature, four zero bytes, the width at offset 8 and the height at
// 12, and then the codes.
std::vector<uint8_t> Xl24(int32_t width, int32_t height, const std::vector<uint8_t>& codes) {
  std::vector<uint8_t> image(16 + codes.size(), 0);
  std::memcpy(image.data(), "XL24", 4);
  media::WriteLe32(image.data() + 8, static_cast<uint32_t>(width));
  media::WriteLe32(image.data() + 12, static_cast<uint32_t>(height));
  std::copy(codes.begin(), codes.end(), image.begin() + 16);
  return image;
}

// The row's pixels as 0x00BBGGRR values.
std::vector<uint32_t> Row(const gfx::Bitmap& bitmap, int y) {
  std::vector<uint32_t> pixels;
  for (int x = 0; x < bitmap.width(); ++x) pixels.push_back(bitmap.pixel(x, y));
  return pixels;
}

// As the cases show: 0 followed by n leaves n + 2 pixels unchanged, 1 leaves one, 2 gives two
// literal pixels, 128 leaves the rest of the row unchanged, 129 and 131 repeat one pixel once and
// three times, and 255 repeats it to the row's end. On the bottom row, unchanged means black.
TEST(Xl24Test, EachCodeOnTheBottomRow) {
  // Delta pixels are stored blue, green, red; 0x00BBGGRR of bytes (1, 2, 3) is 0x010203.
  struct Case {
    const char* what;
    int width;
    std::vector<uint8_t> codes;
    std::vector<uint32_t> pixels;
  } cases[] = {
      {"128 gives black", 3, {128}, {0, 0, 0}},
      {"0 0 covers two", 3, {0, 0, 129, 1, 2, 3}, {0, 0, 0x010203}},
      {"1 covers one", 2, {1, 129, 1, 2, 3}, {0, 0x010203}},
      {"literal", 3, {2, 1, 2, 3, 4, 5, 6, 1}, {0x010203, 0x040506, 0}},
      {"repeat", 4, {131, 9, 8, 7, 1}, {0x090807, 0x090807, 0x090807, 0}},
      {"255 fills the rest", 4, {1, 255, 9, 8, 7}, {0, 0x090807, 0x090807, 0x090807}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gfx::Bitmap bitmap;
    auto image = Xl24(c.width, 1, c.codes);
    ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), bitmap));
    EXPECT_EQ(bitmap.format(), gfx::PixelFormat::Rgb24);
    EXPECT_EQ(Row(bitmap, 0), c.pixels);
  }
}

// The first stored row lands in bitmap row 2, and each later row is XORed onto the row below it:
// 0x010203 XOR 0xFFFFFF = 0xFEFDFC.
TEST(Xl24Test, RowsGoBottomUpAsDeltasAgainstTheRowBelow) {
  // Bottom row: two literal pixels. Middle row: unchanged. Top row: first pixel XOR 0xFF.
  auto image = Xl24(2, 3, {2, 1, 2, 3, 4, 5, 6, 128, 129, 0xFF, 0xFF, 0xFF, 1});
  gfx::Bitmap bitmap;
  ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), bitmap));
  EXPECT_EQ(Row(bitmap, 2), (std::vector<uint32_t>{0x010203, 0x040506}));
  EXPECT_EQ(Row(bitmap, 1), Row(bitmap, 2));
  EXPECT_EQ(Row(bitmap, 0), (std::vector<uint32_t>{0xFEFDFC, 0x040506}));
}

// Bottom row (bitmap row 1): one pixel 1,1,1, then 0 255 leaves 257 unchanged, 1 + 257 = 258. Top
// row: 131 XORs 2,2,2 into three pixels, giving 0x030303, and 0 253 leaves the last 255 as they
// are below.
TEST(Xl24Test, ZeroRunOf257AndWidthOneStride) {
  gfx::Bitmap wide;
  auto image = Xl24(258, 2, {129, 1, 1, 1, 0, 255, 131, 2, 2, 2, 0, 253});
  ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), wide));
  EXPECT_EQ(wide.pixel(0, 1), 0x010101u);
  EXPECT_EQ(wide.pixel(257, 1), 0u);
  EXPECT_EQ(wide.pixel(0, 0), 0x030303u);
  EXPECT_EQ(wide.pixel(3, 0), 0u);

  gfx::Bitmap narrow;
  image = Xl24(1, 2, {129, 1, 2, 3, 1});
  ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), narrow));
  // One Rgb24 pixel is 3 bytes, and the row is padded to a stride of 4.
  EXPECT_EQ(narrow.stride(), 4u);
  EXPECT_EQ(narrow.pixel(0, 0), 0x010203u);
}

// Each case breaks one rule: a header under 16 bytes, a width or height that is not positive,
// oversized dimensions, fewer code bytes than rows, a run past the row's width, or a code whose
// following bytes are cut off.
TEST(Xl24Test, DamagedImagesFail) {
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
  } cases[] = {
      {"short header", std::vector<uint8_t>{'X', 'L', '2', '4', 0, 0, 0, 0, 1, 0, 0, 0}},
      {"zero width", Xl24(0, 1, {128})},
      {"negative height", Xl24(1, -1, {128})},
      {"huge size", Xl24(0x7FFFFFFF, 0x7FFFFFFF, {128})},
      {"more rows than bytes", Xl24(16000, 1000, {128, 128})},
      {"missing row", Xl24(2, 2, {128})},
      {"zero run past the row", Xl24(3, 1, {0, 2})},
      {"literal past the row", Xl24(2, 1, {3, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
      {"repeat past the row", Xl24(2, 1, {131, 1, 2, 3})},
      {"literal data missing", Xl24(2, 1, {2, 1, 2, 3, 4})},
      {"repeat pixel missing", Xl24(2, 1, {255, 1, 2})},
      {"zero run length missing", Xl24(4, 1, {0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gfx::Bitmap bitmap;
    EXPECT_FALSE(media::DecodeXL24(c.image.data(), c.image.size(), bitmap));
  }
}

TEST(Xl24Test, EncoderRoundTripsEveryKindOfRun) {
  // Widths from 1 to 300 mix columns that change by row, columns equal to the row below,
  // pseudo-random pixels from x 90 to 199, and a lone white pixel at 250.
  for (int width : {1, 2, 5, 17, 300}) {
    SCOPED_TRACE(width);
    gfx::Bitmap picture(width, 7, gfx::PixelFormat::Rgb24);
    uint32_t seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        seed = seed * 1103515245 + 12345;
        uint32_t colour = x < 40 ? 0x102030 + static_cast<uint32_t>(y % 3) : x < 90 ? static_cast<uint32_t>(y) * 0x010101
                        : x < 200 ? seed >> 8 : x == 250 ? 0xFFFFFF : 0x405060;
        picture.set_pixel(x, y, colour);
      }
    std::vector<uint8_t> image = media::EncodeXL24(picture);
    gfx::Bitmap decoded;
    ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), decoded));
    ASSERT_EQ(decoded.width(), width);
    ASSERT_EQ(decoded.height(), 7);
    EXPECT_EQ(std::memcmp(decoded.data(), picture.data(), picture.byte_size()), 0);
  }
  // Unchanged rows cost one byte each.
  gfx::Bitmap flat(640, 480, gfx::PixelFormat::Rgb24);
  // An all-black bottom row also costs one byte, so 640x480 black is 16 + 480 = 496 bytes.
  EXPECT_EQ(media::EncodeXL24(flat).size(), 16u + 480);
}

// A Pal8 bitmap of the same size is converted in place: it becomes Rgb24, its palette is emptied,
// and its white top row turns black.
TEST(Xl24Test, DecodingIntoABitmapOfTheSameSizeReplacesEveryPixel) {
  gfx::Bitmap bitmap(3, 2, gfx::PixelFormat::Pal8);
  bitmap.palette() = {1, 2};
  for (int x = 0; x < 3; ++x) bitmap.set_pixel(x, 0, 0xFFFFFF);
  auto image = Xl24(3, 2, {128, 128});
  ASSERT_TRUE(media::DecodeXL24(image.data(), image.size(), bitmap));
  EXPECT_EQ(Row(bitmap, 0), (std::vector<uint32_t>{0, 0, 0}));
  EXPECT_EQ(bitmap.format(), gfx::PixelFormat::Rgb24);
  EXPECT_TRUE(bitmap.palette().empty());
}

}  // namespace
}  // namespace media_test
