/*
 * Creates bitmaps from a size and a bit count, and changes an existing bitmap's format and size.
 * FormatOfBits turns a bit count into a pixel format. SetBitmapBits, NewBitmap, ReshapeBitmap and
 * MatchBitmap with bits other than -1 all go through it, so -1 and unknown counts leave the format
 * as it is. The two-colour path builds a 1x1 monochrome BMP file image in memory and reads back
 * its palette and pixel, then grows the bitmap and fills it. Every call that creates or reshapes a
 * bitmap ends with its canvas copy mode set to SRCCOPY.
 */
#include "gfx/bitmap_creation.h"

#include "gfx/canvas.h"
#include "gfx/fills.h"

namespace gfx {

namespace {

// Writes the low `bytes` bytes of value, least significant first; 66 over four bytes becomes 66,
// 0, 0, 0, and GetLe reads it back as 66.
void PutLe(uint8_t* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetLe(const uint8_t* at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(at[i]) << (8 * i);
  return value;
}

// Bits 16-23 go first, then 8-15, then 0-7, with a zero fourth byte; PaletteEntryAt reverses this,
// so only the top byte of colour is lost on the round trip.
void PutPaletteEntry(uint8_t* at, uint32_t colour) {
  at[0] = static_cast<uint8_t>(colour >> 16);
  at[1] = static_cast<uint8_t>(colour >> 8);
  at[2] = static_cast<uint8_t>(colour);
  at[3] = 0;
}

uint32_t PaletteEntryAt(const uint8_t* at) { return at[0] << 16 | at[1] << 8 | at[2]; }

// Reads the 1x1 monochrome image of the two-colour template: its palette and its one pixel
// (the top bit of the first pixel byte).
std::unique_ptr<Bitmap> LoadTwoColourImage(const std::array<uint8_t, 66>& image) {
  // The palette follows the info header, whose size sits at byte 14; for TwoColourBmpImage's image
  // this gives a pixel offset of 62 and a palette offset of 14 + 40 = 54.
  const uint32_t pixel_offset = GetLe(&image[10], 4), palette_offset = 14 + GetLe(&image[14], 4);
  auto bitmap = std::make_unique<Bitmap>(static_cast<int>(GetLe(&image[18], 4)),
                                         static_cast<int>(GetLe(&image[22], 4)), PixelFormat::Mono);
  bitmap->palette() = {PaletteEntryAt(&image[palette_offset]),
                       PaletteEntryAt(&image[palette_offset + 4])};
  // The top bit picks the palette index; the generated image leaves its pixel byte zero, so the
  // pixel is colour0.
  bitmap->set_pixel(0, 0, bitmap->palette()[image[pixel_offset] >> 7]);
  return bitmap;
}

}  // namespace

MemoryStream NewMemoryStream(int64_t size) {
  MemoryStream stream;
  // A size that is not positive or exceeds kMaxMemoryStream leaves the stream empty rather than
  // failing.
  if (size > 0 && size <= kMaxMemoryStream) stream.resize(static_cast<size_t>(size));
  return stream;
}

std::optional<PixelFormat> FormatOfBits(int bits) {
  switch (bits) {
    case 0: return PixelFormat::Device;
    case 1: return PixelFormat::Mono;
    case 4: return PixelFormat::Pal4;
    case 8: return PixelFormat::Pal8;
    case 15: return PixelFormat::Rgb555;
    case 16: return PixelFormat::Rgb565;
    case 24: return PixelFormat::Rgb24;
    case 32: return PixelFormat::Rgb32;
    default: return std::nullopt;
  }
}

PixelFormat SetBitmapBits(Bitmap* bitmap, int bits) {
  if (!bitmap) return PixelFormat::Device;
  const PixelFormat previous = bitmap->format();
  if (auto format = FormatOfBits(bits)) bitmap->SetFormat(*format);
  return previous;
}

std::unique_ptr<Bitmap> NewBitmap(int width, int height, int bits) {
  auto bitmap = std::make_unique<Bitmap>();
  // For bit count 1 the bitmap is first made Pal4 at 1x1, then SetBitmapBits switches it to Mono.
  if (bits == 1) {
    bitmap->SetFormat(PixelFormat::Pal4);
    bitmap->Resize(1, 1);
  }
  SetBitmapBits(bitmap.get(), bits);
  // If either dimension is not positive, the bitmap keeps whatever size it has at this point.
  if (width > 0 && height > 0) bitmap->Resize(width, height);
  bitmap->canvas().copy_mode = SRCCOPY;
  return bitmap;
}

std::array<uint8_t, 66> TwoColourBmpImage(uint32_t colour0, uint32_t colour1) {
  std::array<uint8_t, 66> image{};
  image[0] = 'B';
  image[1] = 'M';
  PutLe(&image[2], 66, 4);
  PutLe(&image[10], 62, 4);
  PutLe(&image[14], 40, 4);
  PutLe(&image[18], 1, 4);
  PutLe(&image[22], 1, 4);
  PutLe(&image[26], 1, 2);
  PutLe(&image[28], 1, 2);
  // A row of one 1-bit pixel is padded to 4 bytes, which is the image size and the 66 - 62 bytes
  // after the pixel offset.
  PutLe(&image[34], 4, 4);
  PutLe(&image[38], 3780, 4);
  PutLe(&image[42], 3780, 4);
  PutPaletteEntry(&image[54], colour0);
  PutPaletteEntry(&image[58], colour1);
  return image;
}

std::unique_ptr<Bitmap> NewTwoColourBitmap(int width, int height, uint32_t colour0, uint32_t colour1) {
  auto bitmap = LoadTwoColourImage(TwoColourBmpImage(colour0, colour1));
  // A width or height of 1 or less keeps the 1x1 image; the pixel colour is read before Resize so
  // that FillBitmap repaints the whole new area in colour0.
  if (width > 1 && height > 1) {
    const uint32_t background = bitmap->pixel(0, 0);
    bitmap->Resize(width, height);
    FillBitmap(bitmap.get(), background);
  }
  bitmap->canvas().copy_mode = SRCCOPY;
  return bitmap;
}

void ReshapeBitmap(Bitmap* bitmap, int width, int height, int bits) {
  if (!bitmap) return;
  SetBitmapBits(bitmap, bits);
  // Resize runs only on a real size change, so equal sizes keep the pixels untouched.
  if (width > 0 && height > 0 && (width != bitmap->width() || height != bitmap->height()))
    bitmap->Resize(width, height);
  bitmap->canvas().copy_mode = SRCCOPY;
}

void MatchBitmap(const Bitmap* source, Bitmap* target, int bits) {
  if (!source || !target) return;
  // The size is matched before the format, so the format change applies to the new size.
  if (source->width() != target->width() || source->height() != target->height())
    target->Resize(source->width(), source->height());
  if (bits == -1)
    target->SetFormat(source->format());
  else
    SetBitmapBits(target, bits);
}

}  // namespace gfx
