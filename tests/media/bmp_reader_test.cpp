// BMP reading: every pixel form and header kind, and damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/bitmap.h"
#include "media/bmp_reader.h"
#include "media/byte_order.h"

namespace media_test {
namespace {

// Describes one test bitmap for MakeBmp. The defaults give a 2 by 2, 24-bit, uncompressed picture
// with a 40-byte header, so each case sets only what differs.
struct BmpForm {
  uint32_t header_size = 40;
  int32_t width = 2, height = 2;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colours_used = 0;
  // Each entry is written as blue, green and red bytes, plus a zero fourth byte unless the header
  // is the 12-byte kind.
  std::vector<uint32_t> palette;  // 0x00BBGGRR
  std::vector<uint32_t> masks;    // red, green, blue; written after a 40-byte header
  std::vector<uint8_t> pixels;    // as stored in the file, rows padded
};

std::vector<uint8_t> MakeBmp(const BmpForm& form) {
  // A 12-byte header holds only width, height, planes and bit count, as 16-bit fields. The form's
  // compression and colour count are dropped for it.
  const bool core = form.header_size == 12;
  // The 14-byte file header comes first and the info header follows zero-filled. Fields never
  // written, such as those of a 124-byte header past the masks, read as zero.
  std::vector<uint8_t> out(14 + form.header_size, 0);
  out[0] = 'B', out[1] = 'M';
  uint8_t* info = out.data() + 14;
  media::WriteLe32(info, form.header_size);
  if (core) {
    media::WriteLe16(info + 4, static_cast<uint16_t>(form.width));
    media::WriteLe16(info + 6, static_cast<uint16_t>(form.height));
    media::WriteLe16(info + 8, 1);
    media::WriteLe16(info + 10, form.bits);
  } else {
    media::WriteLe32(info + 4, static_cast<uint32_t>(form.width));
    media::WriteLe32(info + 8, static_cast<uint32_t>(form.height));
    media::WriteLe16(info + 12, 1);
    media::WriteLe16(info + 14, form.bits);
    media::WriteLe32(info + 16, form.compression);
    // Offset 32 of the 40-byte layout is the used-colour count. Zero leaves the reader to size the
    // palette from the bit count, as the 1-bit case relies on with its two entries.
    media::WriteLe32(info + 32, form.colours_used);
  }
  for (size_t i = 0; i < form.masks.size(); ++i) {
    uint8_t field[4];
    media::WriteLe32(field, form.masks[i]);
    // With a 40-byte header the masks follow the header as separate fields. Larger headers hold
    // them inside, from offset 40, as the 124-byte case uses.
    if (form.header_size == 40)
      out.insert(out.end(), field, field + 4);
    else
      std::memcpy(info + 40 + 4 * i, field, 4);
  }
  for (uint32_t colour : form.palette) {
    // Blue goes out first: for kRed, 0x0000FF, this writes 0x00, 0x00, 0xFF.
    out.push_back(colour >> 16 & 0xFF), out.push_back(colour >> 8 & 0xFF), out.push_back(colour & 0xFF);
    if (!core) out.push_back(0);
  }
  // The pixel data offset is the size so far: headers, masks and palette. It is written before the
  // pixels are appended, while the total size at offset 2 follows them.
  media::WriteLe32(out.data() + 10, static_cast<uint32_t>(out.size()));
  out.insert(out.end(), form.pixels.begin(), form.pixels.end());
  media::WriteLe32(out.data() + 2, static_cast<uint32_t>(out.size()));
  return out;
}

// Pixels top row first, as 0x00BBGGRR.
std::vector<uint32_t> Pixels(const gfx::Bitmap& bitmap) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) pixels.push_back(bitmap.pixel(x, y));
  return pixels;
}

// Colours in the 0x00BBGGRR order the tests read back, so red sits in the lowest byte.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

TEST(BmpReaderTest, EveryForm) {
  // Index 0 to 3 give black, red, green and blue for the 4-bit, 8-bit and RLE cases.
  const std::vector<uint32_t> four = {0, kRed, kGreen, kBlue};
  // Stored rows come bottom first unless height is negative, and each row is padded to 4 bytes. In
  // the 1-bit case 0xA0 is bits 1,0,1, the bottom row blue red blue, and 0x40 is 0,1,0, the top
  // row red blue red.
  struct Case {
    const char* what;
    // In the RLE8 case, 2,1 paints two red pixels and 0,2,1,1 moves one right and one row up. Then
    // 1,2 paints green at x 3, 0,0 ends the line, 0,3 copies three indices plus one pad byte, and
    // 0,1 ends the picture.
    BmpForm form;
    // 16-bit data keeps its 555 or 565 format while its pixels read back as 24-bit colours: 31 in
    // five bits becomes 31 << 3 = 0xF8, and 63 in six bits becomes 63 << 2 = 0xFC.
    gfx::PixelFormat format;
    std::vector<uint32_t> pixels;  // top row first
  } cases[] = {
      {"1 bit", {.width = 3, .bits = 1, .palette = {kRed, kBlue}, .pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
       gfx::PixelFormat::Mono, {kRed, kBlue, kRed, kBlue, kRed, kBlue}},
      {"4 bit", {.bits = 4, .colours_used = 4, .palette = four, .pixels = {0x12, 0, 0, 0, 0x30, 0, 0, 0}},
       gfx::PixelFormat::Pal4, {kBlue, 0, kRed, kGreen}},
      {"8 bit, index past the palette is black", {.bits = 8, .colours_used = 4, .palette = four,
        .pixels = {1, 9, 0, 0, 2, 3, 0, 0}}, gfx::PixelFormat::Pal8, {kGreen, kBlue, kRed, 0}},
      {"8 bit, core header", {.header_size = 12, .width = 1, .height = 1, .bits = 8,
        .palette = std::vector<uint32_t>(256, kWhite), .pixels = {7, 0, 0, 0}},
       gfx::PixelFormat::Pal8, {kWhite}},
      {"16 bit 555", {.width = 1, .bits = 16, .pixels = {0x00, 0x7C, 0, 0, 0x1F, 0x00, 0, 0}},
       gfx::PixelFormat::Rgb555, {0xF80000, 0x0000F8}},
      {"16 bit 565 bit fields", {.width = 1, .bits = 16, .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F}, .pixels = {0xE0, 0x07, 0, 0, 0x00, 0xF8, 0, 0}},
       gfx::PixelFormat::Rgb565, {0x0000F8, 0x00FC00}},
      {"24 bit bottom-up", {.pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
       gfx::PixelFormat::Rgb24, {0x070809, 0x0A0B0C, 0x010203, 0x040506}},
      {"24 bit top-down", {.height = -2, .pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
       gfx::PixelFormat::Rgb24, {0x010203, 0x040506, 0x070809, 0x0A0B0C}},
      {"32 bit", {.width = 1, .height = 1, .bits = 32, .pixels = {1, 2, 3, 99}},
       gfx::PixelFormat::Rgb32, {0x010203}},
      {"32 bit bit fields, 124-byte header", {.header_size = 124, .width = 1, .height = 1, .bits = 32,
        .compression = 3, .masks = {0xFF, 0xFF00, 0xFF0000}, .pixels = {1, 2, 3, 0}},
       gfx::PixelFormat::Rgb32, {0x030201}},
      {"RLE8 run, delta, end of line, absolute run; skipped pixels keep index 0", {.width = 4, .height = 3, .bits = 8,
        .compression = 1, .colours_used = 4, .palette = four,
        .pixels = {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 0, 3, 2, 3, 1, 0, 0, 1}},
       gfx::PixelFormat::Pal8, {kGreen, kBlue, kRed, 0, 0, 0, 0, kGreen, kRed, kRed, 0, 0}},
      {"RLE4 alternates nibbles", {.width = 5, .height = 1, .bits = 4, .compression = 2,
        .colours_used = 4, .palette = four, .pixels = {5, 0x12, 0, 1}},
       gfx::PixelFormat::Pal4, {kRed, kGreen, kRed, kGreen, kRed}},
      {"RLE4 absolute run", {.width = 3, .height = 1, .bits = 4, .compression = 2,
        .colours_used = 4, .palette = four, .pixels = {0, 3, 0x31, 0x20, 0, 1}},
       gfx::PixelFormat::Pal4, {kBlue, kRed, kGreen}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> file = MakeBmp(c.form);
    gfx::Bitmap bitmap;
    // A failed decode ends the whole test here, so later cases are not run.
    ASSERT_TRUE(media::DecodeBmp(file.data(), file.size(), bitmap));
    EXPECT_EQ(bitmap.format(), c.format);
    EXPECT_EQ(Pixels(bitmap), c.pixels);
    // Only forms of 8 bits or fewer compare palettes. The core case shows all 256 three-byte
    // entries coming back as the same colours.
    if (c.form.bits <= 8) {
      EXPECT_EQ(bitmap.palette(), c.form.palette);
    }
  }
}

// One used colour leaves a 1-bit picture Mono. 0x40 is bits 0,1, so the first pixel is red and the
// second, index 1, falls past the one-entry palette and reads back as 0.
TEST(BmpReaderTest, TwoColourPictureWithOneColourUsedKeepsItsColours) {
  const std::vector<uint8_t> file =
      MakeBmp({.width = 2, .height = 1, .bits = 1, .colours_used = 1, .palette = {kRed}, .pixels = {0x40, 0, 0, 0}});
  gfx::Bitmap bitmap;
  ASSERT_TRUE(media::DecodeBmp(file.data(), file.size(), bitmap));
  EXPECT_EQ(bitmap.format(), gfx::PixelFormat::Mono);
  EXPECT_EQ(Pixels(bitmap), (std::vector<uint32_t>{kRed, 0}));
}

TEST(BmpReaderTest, DamagedFilesFail) {
  // A readable 2 by 2, 24-bit picture: two rows of 6 bytes, each padded to 8.
  BmpForm good{.pixels = std::vector<uint8_t>(16, 0)};
  // Copies the good form, applies one change and builds the file, so each case differs from a
  // readable file in that change alone.
  auto with = [&](auto change) {
    BmpForm form = good;
    change(form);
    return MakeBmp(form);
  };
  struct Case {
    const char* what;
    // Truncated pixels keeps 15 of 16 bytes. Palette past the end is an 8-bit picture with no
    // colour count, so it needs 256 entries in a file that ends after the header.
    std::vector<uint8_t> file;
  } cases[] = {
      {"truncated pixels", with([](BmpForm& s) { s.pixels.resize(15); })},
      {"zero width", with([](BmpForm& s) { s.width = 0; })},
      {"zero height", with([](BmpForm& s) { s.height = 0; })},
      {"absurd size", with([](BmpForm& s) { s.width = 1 << 30, s.height = 1 << 30; })},
      {"unknown bit count", with([](BmpForm& s) { s.bits = 7; })},
      {"unknown compression", with([](BmpForm& s) { s.compression = 4; })},
      {"RLE8 with 24 bits", with([](BmpForm& s) { s.compression = 1; })},
      {"palette past the end", with([](BmpForm& s) { s.bits = 8, s.pixels.clear(); })},
      {"RLE ends inside a code", with([](BmpForm& s) {
         // An absolute run of 5 indices with only two bytes left to supply them.
         s.bits = 8, s.compression = 1, s.palette = {0}, s.pixels = {0, 5, 1, 2};
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gfx::Bitmap bitmap;
    EXPECT_FALSE(media::DecodeBmp(c.file.data(), c.file.size(), bitmap));
  }
  std::vector<uint8_t> file = MakeBmp(good);
  gfx::Bitmap bitmap;
  // Length 0 gives no bytes, 2 only the signature, and 20 stops six bytes into the info header.
  for (size_t keep : {size_t{0}, size_t{2}, size_t{20}}) EXPECT_FALSE(media::DecodeBmp(file.data(), keep, bitmap));
  file[0] = 'X';
  EXPECT_FALSE(media::DecodeBmp(file.data(), file.size(), bitmap));
  file = MakeBmp(good);
  // Offset 14 is the info header's size field, here far beyond the 70-byte file.
  media::WriteLe32(file.data() + 14, 0xFFFFFFF0u);  // header size
  EXPECT_FALSE(media::DecodeBmp(file.data(), file.size(), bitmap));
  file = MakeBmp(good);
  media::WriteLe32(file.data() + 14 + 32, 0xFFFFFFFFu);  // colours used, before 24-bit pixels
  media::WriteLe32(file.data() + 10, 0);                  // and no pixel offset to skip them
  // 0xFFFFFFFF palette entries of 4 bytes each reach far past the end of the file.
  EXPECT_FALSE(media::DecodeBmp(file.data(), file.size(), bitmap));
}

}  // namespace
}  // namespace media_test
