#include <gtest/gtest.h>

#include <vector>

#include "gfx/fades.h"

namespace {

// An 8-bit BMP file image of one pixel with the given colour table (blue, green, red each).
gfx::MemoryStream PaletteImage(const std::vector<uint32_t>& colours, uint32_t colours_used) {
  gfx::MemoryStream image(54 + colours.size() * 4 + 4, 0);
  image[0] = 'B';
  image[1] = 'M';
  image[14] = 40;
  image[28] = 8;
  image[46] = static_cast<uint8_t>(colours_used);
  for (size_t i = 0; i < colours.size(); ++i) {
    image[54 + i * 4] = static_cast<uint8_t>(colours[i] >> 16);
    image[54 + i * 4 + 1] = static_cast<uint8_t>(colours[i] >> 8);
    image[54 + i * 4 + 2] = static_cast<uint8_t>(colours[i]);
  }
  return image;
}

TEST(FindPalette, LocatesTheTableInsideTheImage) {
  const auto image = PaletteImage({0x102030, 0xFFFFFF}, 2);
  EXPECT_EQ(gfx::FindPalette(image).offset, 54u);
  EXPECT_EQ(gfx::FindPalette(image).count, 2);
  // Colours used 0 means 2^8 entries, as far as the image holds them.
  EXPECT_EQ(gfx::FindPalette(PaletteImage({0, 0, 0}, 0)).count, 4);
  auto not_bmp = image;
  not_bmp[0] = 'X';
  EXPECT_EQ(gfx::FindPalette(not_bmp).count, 0);
  EXPECT_EQ(gfx::FindPalette(gfx::MemoryStream(image.begin(), image.begin() + 30)).count, 0);
  auto true_colour = image;
  true_colour[28] = 24;
  true_colour[46] = 0;
  EXPECT_EQ(gfx::FindPalette(true_colour).count, 0);
}

TEST(PaletteFadeStep, ComputesOneStepOfTheTable) {
  const auto source = PaletteImage({0x80FF40, 0x000000}, 2);
  auto target = source;
  gfx::PaletteFadeStep(1, 2, 3, target, source, 0x000000);  // p - ((p * 3) >> 2)
  EXPECT_EQ(target[54], 0x20);
  EXPECT_EQ(target[55], 0x40);
  EXPECT_EQ(target[56], 0x10);
  gfx::PaletteFadeStep(0, 5, 99, target, source, 0xFFFFFF);  // step 31: k - ((31 * (k - p)) >> 5)
  EXPECT_EQ(target[54], 255 - ((31 * (255 - 0x80)) >> 5));
  EXPECT_EQ(target[58], 255 - ((31 * 255) >> 5));
  // The pixel data stays.
  EXPECT_EQ(std::vector<uint8_t>(target.begin() + 62, target.end()),
            std::vector<uint8_t>(source.begin() + 62, source.end()));
  // A target whose table differs is left alone.
  auto other = PaletteImage({0x123456}, 1);
  const auto untouched = other;
  gfx::PaletteFadeStep(1, 2, 3, other, source, 0);
  EXPECT_EQ(other, untouched);
}

}  // namespace
