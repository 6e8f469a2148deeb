/*
 * Encodes a bitmap as an uncompressed 24-bit BMP file image in memory and hands it to the host's
 * atomic file writer.
 */
#include "gfx/bmp_writer.h"

#include <algorithm>
#include <cstdio>

#include "gfx/bitmap.h"
#include "host/file_writer.h"

namespace gfx {

namespace {

// The 14-byte file header and the 40-byte info header; the pixel rows start right after them.
constexpr uint32_t kHeadersSize = 14 + 40;

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> EncodeBmp(const Bitmap& bitmap) {
  const size_t image_size = bitmap.stride() * static_cast<size_t>(bitmap.height());
  std::vector<uint8_t> out(kHeadersSize + image_size, 0);
  out[0] = 'B';
  out[1] = 'M';
  PutLe(out, 2, static_cast<uint32_t>(out.size()), 4);
  PutLe(out, 10, kHeadersSize, 4);
  PutLe(out, 14, 40, 4);
  PutLe(out, 18, static_cast<uint32_t>(bitmap.width()), 4);
  PutLe(out, 22, static_cast<uint32_t>(bitmap.height()), 4);
  PutLe(out, 26, 1, 2);
  PutLe(out, 28, 24, 2);
  PutLe(out, 34, static_cast<uint32_t>(image_size), 4);
  PutLe(out, 38, 3780, 4);
  PutLe(out, 42, 3780, 4);
  // A positive height means rows are stored bottom-up: with height 3, output rows 0, 1, 2 take
  // bitmap rows 2, 1, 0.
  for (int y = 0; y < bitmap.height(); ++y)
    std::copy_n(bitmap.row(bitmap.height() - 1 - y), bitmap.stride(),
                out.begin() + kHeadersSize + static_cast<ptrdiff_t>(y * bitmap.stride()));
  return out;
}

bool WriteBmp(const Bitmap& bitmap, const std::string& path) {
  std::string error;
  // The error text is dropped; the caller learns only success or failure.
  return host::WriteFileAtomically(path, EncodeBmp(bitmap), error);
}

}  // namespace gfx
