#include "gfx/bmp_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/pictures.h"

namespace {

TEST(BmpWriter, WritesBottomUpPaddedRows) {
  const gfx::Bitmap picture = gfx_test::Picture(1, {0x010203, 0x0A0B0C});
  const std::vector<uint8_t> image = gfx::EncodeBmp(picture);
  ASSERT_EQ(image.size(), 54u + 8u);
  EXPECT_EQ(image[0], 'B');
  EXPECT_EQ(image[2], 62);    // file size
  EXPECT_EQ(image[10], 54);   // pixel data offset
  EXPECT_EQ(image[18], 1);    // width
  EXPECT_EQ(image[22], 2);    // height, positive: bottom-up
  EXPECT_EQ(image[28], 24);   // bits per pixel
  // The bottom row first, each pixel blue, green, red, each row padded to 4 bytes.
  EXPECT_EQ(std::vector<uint8_t>(image.begin() + 54, image.end()),
            (std::vector<uint8_t>{0x0A, 0x0B, 0x0C, 0, 0x01, 0x02, 0x03, 0}));
  EXPECT_FALSE(gfx::WriteBmp(picture, "/nonexistent-dir/x.bmp"));
}

}  // namespace
