// LoadPicture over resources, and the top-left colour it reports.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game_dir_fixture.h"
#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "media/resources.h"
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
  gfx::Bitmap bitmap;
  ASSERT_TRUE(media::LoadPicture("GRPH\\FACE", bitmap));
  EXPECT_EQ(bitmap.pixel(0, 0), 0x123456u);
  EXPECT_EQ(bitmap.pixel(1, 1), 0xABCDEFu);

  PutText("game/GRPH/BROKEN.BMP", "BM not really");
  EXPECT_FALSE(media::LoadPicture("GRPH\\BROKEN", bitmap));
  EXPECT_FALSE(media::LoadPicture("GRPH\\MISSING", bitmap));
}

// An 8x8 picture followed by a 2 GiB tail (sparse: it costs no disk) once took 2 GB of memory:
// only what its header declares is read. A file larger than any picture can be is refused.
TEST_F(PictureTest, ReadsOnlyTheDeclaredRowsAndRefusesOversizedFiles) {
  gfx::Bitmap source(8, 8, gfx::PixelFormat::Rgb24);
  source.set_pixel(7, 7, 0x0A0B0C);
  Put("game/GRPH/TAIL.BMP", gfx::EncodeBmp(source));
  ASSERT_EQ(::truncate(Path("game/GRPH/TAIL.BMP").c_str(), int64_t{2} << 30), 0);
  gfx::Bitmap bitmap;
  ASSERT_TRUE(media::LoadPicture("GRPH\\TAIL", bitmap));
  EXPECT_EQ(bitmap.width(), 8);
  EXPECT_EQ(bitmap.pixel(7, 7), 0x0A0B0Cu);

  Put("game/GRPH/HUGE.BMP", media::EncodeXL24(source));
  ASSERT_EQ(::truncate(Path("game/GRPH/HUGE.BMP").c_str(), int64_t{65} << 20), 0);
  EXPECT_FALSE(media::LoadPicture("GRPH\\HUGE", bitmap));

  PutText("game/DATA/BIG.TXT", "x");
  ASSERT_EQ(::truncate(Path("game/DATA/BIG.TXT").c_str(), media::kMaxResourceBytes + 1), 0);
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(media::ReadResource("DATA\\BIG.TXT", {}, bytes, 0, true));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace media_test
