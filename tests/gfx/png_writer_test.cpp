#include "gfx/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "gfx/bitmap.h"
#include "support/scratch_dir.h"

namespace {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

RgbImage ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbImage result;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return result;
  image.format = PNG_FORMAT_RGB;
  result.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) return {};
  result.width = static_cast<int>(image.width);
  result.height = static_cast<int>(image.height);
  return result;
}

TEST(PngWriter, WritesPixelsAsRgbAndReportsFailures) {
  gfx::Bitmap bitmap(3, 2);
  bitmap.set_pixel(0, 0, 0x0000FF);  // red
  bitmap.set_pixel(1, 0, 0x00FF00);  // green
  bitmap.set_pixel(2, 1, 0x123456);
  const ScratchDir scratch;
  const auto path = (scratch / "written.png").string();
  ASSERT_TRUE(gfx::WritePng(bitmap, path));
  RgbImage image = ReadPng(path);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.rgb[0], 0xFF);
  EXPECT_EQ(image.rgb[1], 0);
  EXPECT_EQ(image.rgb[4], 0xFF);
  // (2,1): red 0x56, green 0x34, blue 0x12.
  EXPECT_EQ(image.rgb[15], 0x56);
  EXPECT_EQ(image.rgb[16], 0x34);
  EXPECT_EQ(image.rgb[17], 0x12);
  std::filesystem::remove(path);

  EXPECT_FALSE(gfx::WritePng(gfx::Bitmap(), path));
  EXPECT_FALSE(gfx::WritePng(bitmap, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
