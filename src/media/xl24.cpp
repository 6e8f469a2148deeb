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

// One pixel repeated over 48 bytes, as three vectors built from 64-bit words in registers: laying
// it out with 3-byte stores and loading it back 16 bytes at a time stalls on store forwarding.
// The pattern repeats every 24 bytes, so three words w0 w1 w2 make it: w0 w1 | w2 w0 | w1 w2.
struct RepeatedPixel {
  explicit RepeatedPixel(const uint8_t* pixel) {
    const uint64_t p = pixel[0] | pixel[1] << 8 | uint64_t{pixel[2]} << 16;
    const uint64_t w0 = p | p << 24 | p << 48;
    const uint64_t w1 = p >> 16 | p << 8 | p << 32 | p << 56;
    const uint64_t w2 = p >> 8 | p << 16 | p << 40;
    part[0] = Join(w0, w1);
    part[1] = Join(w2, w0);
    part[2] = Join(w1, w2);
  }
  static Bytes16 Join(uint64_t low, uint64_t high) {
    using Words2 = uint64_t __attribute__((vector_size(16)));
    return reinterpret_cast<Bytes16>(Words2{low, high});
  }
  Bytes16 part[3];
};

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
    if (below && count <= 16)  // one or a few pixels: no call into the library's copy
      for (size_t i = 0; i < count; ++i) out[i] = below[i];
    else if (below)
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
    const RepeatedPixel pattern(delta);
    const Bytes16 zero = {};
    size_t done = 0;
    for (; done + kPatternBytes <= count; done += kPatternBytes)
      for (int part = 0; part < 3; ++part)
        Store16(out + done + part * 16, (below ? Load16(below + done + part * 16) : zero) ^ pattern.part[part]);
    alignas(16) uint8_t tail[kPatternBytes];
    for (int part = 0; part < 3; ++part) Store16(tail + part * 16, pattern.part[part]);
    if (below)
      XorBytes(out + done, below + done, tail, count - done);
    else
      std::memcpy(out + done, tail, count - done);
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
