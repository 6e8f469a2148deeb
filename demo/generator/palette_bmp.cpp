/*
 * Builds an 8-bit BMP in memory: a 14-byte file header, a 40-byte info header, 256 four-byte
 * colour entries, then pixel rows bottom-up, each padded to a multiple of 4 bytes. The buffer
 * starts zeroed, so every field left unwritten (compression, reserved bytes, unused table entries,
 * row padding) stays zero.
 */
#include "palette_bmp.h"

#include <algorithm>
#include <cstddef>

#include "colour.h"
#include "media/byte_order.h"

namespace demo {

namespace {
constexpr uint32_t kFileHeaderSize = 14, kInfoHeaderSize = 40, kTableEntries = 256;
constexpr uint32_t kPixelsPerMetre = 3780;  // 96 dots per inch
}  // namespace

std::vector<uint8_t> EncodePaletteBmp(const PalettePicture& picture) {
  // Rounds the width up to a multiple of 4: 250 gives 252, 256 stays 256.
  const uint32_t stride = (static_cast<uint32_t>(picture.width) + 3) & ~3u;
  const uint32_t image_size = stride * static_cast<uint32_t>(picture.height);
  // 14 + 40 + 256 * 4 = 1078, where pixel data begins.
  const uint32_t pixels_at = kFileHeaderSize + kInfoHeaderSize + kTableEntries * 4;
  std::vector<uint8_t> out(pixels_at + image_size, 0);
  out[0] = 'B';
  out[1] = 'M';
  media::WriteLe32(&out[2], static_cast<uint32_t>(out.size()));
  media::WriteLe32(&out[10], pixels_at);
  uint8_t* info = &out[kFileHeaderSize];
  media::WriteLe32(info, kInfoHeaderSize);
  media::WriteLe32(info + 4, static_cast<uint32_t>(picture.width));
  media::WriteLe32(info + 8, static_cast<uint32_t>(picture.height));
  media::WriteLe16(info + 12, 1);
  media::WriteLe16(info + 14, 8);
  media::WriteLe32(info + 20, image_size);
  media::WriteLe32(info + 24, kPixelsPerMetre);
  media::WriteLe32(info + 28, kPixelsPerMetre);
  media::WriteLe32(info + 32, kTableEntries);
  uint8_t* table = info + kInfoHeaderSize;
  // Entries are stored blue, green, red with a zero fourth byte; palette colours past 256 are
  // dropped.
  for (size_t i = 0; i < picture.palette.size() && i < kTableEntries; ++i) {
    table[i * 4] = static_cast<uint8_t>(BlueOf(picture.palette[i]));
    table[i * 4 + 1] = static_cast<uint8_t>(GreenOf(picture.palette[i]));
    table[i * 4 + 2] = static_cast<uint8_t>(RedOf(picture.palette[i]));
  }
  // Source row y lands at row height - 1 - y, so the top row is written last; indices must hold
  // width * height bytes.
  for (int y = 0; y < picture.height; ++y) {
    const auto source = picture.indices.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
    std::copy_n(
        source, picture.width,
        out.begin() + pixels_at + static_cast<std::ptrdiff_t>(picture.height - 1 - y) * stride);
  }
  return out;
}

}  // namespace demo
