#include "media/xl24.h"

#include <cstring>

#include "gfx/bitmap.h"
#include "media/byte_order.h"
#include "media/pictures.h"

namespace media {

namespace {

// Sixteen bytes at a time in vector registers (a GCC and Clang extension).
using Bytes16 = uint8_t __attribute__((vector_size(16)));
inline Bytes16 Load16(const uint8_t* p) {
  Bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store16(uint8_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }

// out = a ^ b over `count` bytes.
inline void XorBytes(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t count) {
  size_t i = 0;
  for (; i + 16 <= count; i += 16) Store16(out + i, Load16(a + i) ^ Load16(b + i));
  if (i + 8 <= count) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    x ^= y;
    std::memcpy(out + i, &x, 8);
    i += 8;
  }
  for (; i < count; ++i) out[i] = a[i] ^ b[i];
}

// Decodes one row of codes into `row`, applying the deltas to `below` (null for the first row
// decoded). Every byte range is checked before it is touched.
class RowDecoder {
 public:
  RowDecoder(const uint8_t* data, const uint8_t* end) : next_(data), end_(end) {}

  bool DecodeRow(uint8_t* row, const uint8_t* below, size_t row_bytes) {
    for (size_t done = 0; done < row_bytes;) {
      size_t count = 0;
      if (!DecodeCode(row + done, below ? below + done : nullptr, row_bytes - done, count))
        return false;
      done += count;
    }
    return true;
  }

 private:
  // Decodes one code into `out`, which has `left` bytes of the row; `count` receives the bytes
  // the code produced.
  bool DecodeCode(uint8_t* out, const uint8_t* below, size_t left, size_t& count) {
    if (next_ == end_) return false;
    const uint8_t code = *next_++;
    if (code == 0) {
      if (next_ == end_) return false;
      count = (static_cast<size_t>(*next_++) + 2) * 3;
    } else if (code == 1) {
      count = 3;
    } else if (code == 128 || code == 255) {
      count = left;
    } else {
      count = static_cast<size_t>(code < 128 ? code : code - 128) * 3;
    }
    if (count > left) return false;
    if (code <= 1 || code == 128) {
      Unchanged(out, below, count);
      return true;
    }
    const size_t operand_bytes = code < 128 ? count : 3;
    if (static_cast<size_t>(end_ - next_) < operand_bytes) return false;
    if (code < 128)
      Literal(out, below, count);
    else
      Repeated(out, below, count);
    return true;
  }

  static void Unchanged(uint8_t* out, const uint8_t* below, size_t count) {
    if (below)
      std::memcpy(out, below, count);
    else
      std::memset(out, 0, count);
  }

  void Literal(uint8_t* out, const uint8_t* below, size_t count) {
    if (below)
      XorBytes(out, below, next_, count);
    else
      std::memcpy(out, next_, count);
    next_ += count;
  }

  // The delta pixel is laid out 16 times over so that long runs go 48 bytes at a time.
  void Repeated(uint8_t* out, const uint8_t* below, size_t count) {
    uint8_t pattern[kPatternBytes];
    for (size_t i = 0; i < kPatternBytes; i += 3) std::memcpy(pattern + i, next_, 3);
    next_ += 3;
    const Bytes16 p0 = Load16(pattern), p1 = Load16(pattern + 16), p2 = Load16(pattern + 32);
    const Bytes16 zero = {};
    size_t done = 0;
    for (; done + kPatternBytes <= count; done += kPatternBytes) {
      Store16(out + done, (below ? Load16(below + done) : zero) ^ p0);
      Store16(out + done + 16, (below ? Load16(below + done + 16) : zero) ^ p1);
      Store16(out + done + 32, (below ? Load16(below + done + 32) : zero) ^ p2);
    }
    if (below)
      XorBytes(out + done, below + done, pattern, count - done);
    else
      std::memcpy(out + done, pattern, count - done);
  }

  static constexpr size_t kPatternBytes = 48;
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
  // Every pixel is written, so a bitmap of the right size is reused as it is.
  if (bitmap.width() != width || bitmap.height() != height) bitmap.Resize(width, height);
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
