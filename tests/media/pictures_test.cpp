// LoadPicture over resources, and the top-left colour it reports.
#include <gtest/gtest.h>

#include "game_dir_fixture.h"
#include "gfx/bitmap.h"
#include "media/pictures.h"
#include "media/xl24.h"

namespace media_test {
namespace {

class PictureTest : public GameDirTest {};

TEST_F(PictureTest, LoadsXl24UnderABmpNameAndReportsTheTopLeftColour) {
  gfx::Bitmap source(2, 2, gfx::PixelFormat::Rgb24);
  source.set_pixel(0, 0, 0x123456);
  source.set_pixel(1, 1, 0xABCDEF);
  Put("game/GRPH/FACE.BMP", media::EncodeXL24(source));
  media::LastTopLeftColour = 0;
  gfx::Bitmap bitmap;
  ASSERT_TRUE(media::LoadPicture("GRPH\\FACE", bitmap));
  EXPECT_EQ(media::LastTopLeftColour, 0x123456u);
  EXPECT_EQ(bitmap.pixel(1, 1), 0xABCDEFu);

  PutText("game/GRPH/BROKEN.BMP", "BM not really");
  EXPECT_FALSE(media::LoadPicture("GRPH\\BROKEN", bitmap));
  EXPECT_FALSE(media::LoadPicture("GRPH\\MISSING", bitmap));
  EXPECT_EQ(media::LastTopLeftColour, 0x123456u);
}

}  // namespace
}  // namespace media_test
