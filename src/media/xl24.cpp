#include "media/xl24.h"

#include <cstring>

#include "gfx/bitmap.h"
#include "media/byte_order.h"
#include "media/pictures.h"

namespace media {

namespace {

// Decodes one row of codes into `row`, applying the deltas to `below` (null for the first row
// decoded). Every byte range is checked before it is touched.
class RowDecoder {
 public:
  RowDecoder(const uint8_t* data, const uint8_t* end) : next_(data), end_(end) {}

  bool DecodeRow(uint8_t* row, const uint8_t* below, size_t row_bytes) {
    size_t done = 0;
    while (done < row_bytes) {
      if (next_ == end_) return false;
      uint8_t code = *next_++;
      size_t left = row_bytes - done;
      size_t count;  // bytes the code produces
      if (code == 0) {
        if (next_ == end_) return false;
        count = (static_cast<size_t>(*next_++) + 2) * 3;
        if (count > left) return false;
        Unchanged(row + done, below ? below + done : nullptr, count);
      } else if (code < 128) {
        count = code == 1 ? 3 : static_cast<size_t>(code) * 3;
        if (count > left) return false;
        if (code == 1) {
          Unchanged(row + done, below ? below + done : nullptr, count);
        } else {
          if (static_cast<size_t>(end_ - next_) < count) return false;
          Literal(row + done, below ? below + done : nullptr, count);
        }
      } else if (code == 128) {
        count = left;
        Unchanged(row + done, below ? below + done : nullptr, count);
      } else {
        count = code == 255 ? left : static_cast<size_t>(code - 128) * 3;
        if (count > left || end_ - next_ < 3) return false;
        Repeated(row + done, below ? below + done : nullptr, count);
      }
      done += count;
    }
    return true;
  }

 private:
  static void Unchanged(uint8_t* out, const uint8_t* below, size_t count) {
    if (below)
      std::memcpy(out, below, count);
    else
      std::memset(out, 0, count);
  }

  void Literal(uint8_t* out, const uint8_t* below, size_t count) {
    if (below)
      for (size_t i = 0; i < count; ++i) out[i] = below[i] ^ next_[i];
    else
      std::memcpy(out, next_, count);
    next_ += count;
  }

  void Repeated(uint8_t* out, const uint8_t* below, size_t count) {
    const uint8_t delta[3] = {next_[0], next_[1], next_[2]};
    next_ += 3;
    if (below)
      for (size_t i = 0; i < count; i += 3) {
        out[i] = below[i] ^ delta[0];
        out[i + 1] = below[i + 1] ^ delta[1];
        out[i + 2] = below[i + 2] ^ delta[2];
      }
    else
      for (size_t i = 0; i < count; i += 3) std::memcpy(out + i, delta, 3);
  }

  const uint8_t* next_;
  const uint8_t* end_;
};

}  // namespace

bool DecodeXL24(const uint8_t* data, size_t size, gfx::Bitmap& bitmap) {
  if (size < kXl24HeaderSize || std::memcmp(data, kXl24Magic, 4) != 0) return false;
  int32_t width = static_cast<int32_t>(ReadLe32(data + 8));
  int32_t height = static_cast<int32_t>(ReadLe32(data + 12));
  // Every row takes at least one code byte.
  if (!PictureSizeAllowed(width, height) || static_cast<size_t>(height) > size - kXl24HeaderSize)
    return false;
  bitmap.Resize(width, height);
  bitmap.palette().clear();
  bitmap.SetFormat(gfx::PixelFormat::Rgb24);
  RowDecoder decoder(data + kXl24HeaderSize, data + size);
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* below = y + 1 < height ? bitmap.row(y + 1) : nullptr;
    if (!decoder.DecodeRow(bitmap.row(y), below, row_bytes)) return false;
  }
  bitmap.MarkChanged();
  return true;
}

}  // namespace media
