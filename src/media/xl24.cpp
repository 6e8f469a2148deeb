#include "media/xl24.h"

#include <cstring>

#include "gfx/bitmap.h"
#include "host/byte_reader.h"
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
  explicit RowDecoder(host::ByteReader codes) : codes_(codes) {}

  bool DecodeRow(uint8_t* row, const uint8_t* below, size_t row_bytes) {
    // A local copy of the reader stays in registers while the pixel stores go out.
    host::ByteReader codes = codes_;
    for (size_t done = 0; done < row_bytes;) {
      size_t count = 0;
      if (!DecodeCode(codes, row + done, below ? below + done : nullptr, row_bytes - done, count))
        return false;
      done += count;
    }
    codes_ = codes;
    return true;
  }

 private:
  // Decodes one code into `out`, which has `left` bytes of the row; `count` receives the bytes
  // the code produced.
  // Inlined into the row loop so that the reader's copy stays in registers.
  [[gnu::always_inline]] static bool DecodeCode(host::ByteReader& codes, uint8_t* out, const uint8_t* below,
                                                size_t left, size_t& count) {
    const uint8_t code = codes.U8();
    if (code == 0) {
      count = (static_cast<size_t>(codes.U8()) + 2) * 3;
    } else if (code == 1) {
      count = 3;
    } else if (code == 128 || code == 255) {
      count = left;
    } else {
      count = static_cast<size_t>(code < 128 ? code : code - 128) * 3;
    }
    if (!codes.ok() || count > left) return false;
    if (code <= 1 || code == 128) {
      Unchanged(out, below, count);
      return true;
    }
    const uint8_t* operand = codes.Bytes(code < 128 ? count : 3);
    if (!operand) return false;
    if (code < 128)
      Literal(out, below, operand, count);
    else
      Repeated(out, below, operand, count);
    return true;
  }

  static void Unchanged(uint8_t* out, const uint8_t* below, size_t count) {
    if (below)
      std::memcpy(out, below, count);
    else
      std::memset(out, 0, count);
  }

  static void Literal(uint8_t* out, const uint8_t* below, const uint8_t* deltas, size_t count) {
    if (below)
      XorBytes(out, below, deltas, count);
    else
      std::memcpy(out, deltas, count);
  }

  // The delta pixel is laid out 16 times over so that long runs go 48 bytes at a time.
  static void Repeated(uint8_t* out, const uint8_t* below, const uint8_t* delta, size_t count) {
    uint8_t pattern[kPatternBytes];
    for (size_t i = 0; i < kPatternBytes; i += 3) std::memcpy(pattern + i, delta, 3);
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
  host::ByteReader codes_;
};

}  // namespace

bool DecodeXL24(const uint8_t* data, size_t size, gfx::Bitmap& bitmap) {
  host::ByteReader image(data, size);
  const bool magic = image.Expect(kXl24Magic, 4);
  image.Skip(4);  // reserved
  const int32_t width = image.I32(), height = image.I32();
  // Every row takes at least one code byte.
  if (!image.ok() || !magic || !PictureSizeAllowed(width, height) ||
      static_cast<size_t>(height) > image.remaining())
    return false;
  // Every pixel is written, so a bitmap of the right size is reused as it is.
  if (bitmap.width() != width || bitmap.height() != height) bitmap.Resize(width, height);
  bitmap.palette().clear();
  bitmap.SetFormat(gfx::PixelFormat::Rgb24);
  RowDecoder decoder(image);
  const size_t row_bytes = static_cast<size_t>(width) * 3;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* below = y + 1 < height ? bitmap.row(y + 1) : nullptr;
    if (!decoder.DecodeRow(bitmap.row(y), below, row_bytes)) return false;
  }
  bitmap.MarkChanged();
  return true;
}

}  // namespace media
