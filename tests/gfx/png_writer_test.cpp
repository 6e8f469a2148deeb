/*
 * Writes a 3 x 2 bitmap to a scratch PNG, reads it back and checks its size and pixels. Then an
 * empty bitmap and an unwritable directory must both return false.
 */
#include "gfx/png_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "gfx/bitmap.h"
#include "support/png_reader.h"
#include "support/scratch_dir.h"

namespace {

TEST(PngWriter, WritesPixelsAsRgbAndReportsFailures) {
  gfx::Bitmap bitmap(3, 2);
  bitmap.set_pixel(0, 0, 0x0000FF);  // red
  bitmap.set_pixel(1, 0, 0x00FF00);  // green
  bitmap.set_pixel(2, 1, 0x123456);
  const ScratchDir scratch;
  const auto path = (scratch / "written.png").string();
  ASSERT_TRUE(gfx::WritePng(bitmap, path));
  const gfx::Bitmap image = ReadPng(path);
  ASSERT_EQ(image.width(), 3);
  ASSERT_EQ(image.height(), 2);
  EXPECT_EQ(image.pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(image.pixel(1, 0), 0x00FF00u);
  // (2,1): red 0x56, green 0x34, blue 0x12.
  EXPECT_EQ(image.pixel(2, 1), 0x123456u);
  std::filesystem::remove(path);

  // The file was removed above, so the final exists check shows that neither failure created it.
  EXPECT_FALSE(gfx::WritePng(gfx::Bitmap(), path));
  EXPECT_FALSE(gfx::WritePng(bitmap, "/nonexistent-dir/x.png"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
