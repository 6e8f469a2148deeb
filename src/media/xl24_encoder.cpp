// The XL24 encoder: each row's deltas against the row below become runs of unchanged pixels,
// runs of one repeated delta, and literal stretches.
#include <algorithm>
#include <cstring>

#include "gfx/bitmap.h"
#include "media/byte_order.h"
#include "media/xl24.h"

namespace media {

namespace {

// These limits come from the code ranges. A code of 0 with k up to 255 covers 2 to 257 pixels,
// codes 129 to 254 repeat 1 to 126 pixels, and codes 2 to 127 carry up to 127 literals.
constexpr size_t kMaxZeroRun = 257, kMaxRepeat = 126, kMaxLiteral = 127;

using Pixel = uint32_t;  // blue | green << 8 | red << 16

// Appends the codes for one row of deltas to the caller's output vector, after whatever it already
// holds.
class RowEncoder {
 public:
  explicit RowEncoder(std::vector<uint8_t>& out) : out_(out) {}

  void Encode(const std::vector<Pixel>& delta) {
    const size_t width = delta.size();
    size_t x = 0;
    while (x < width) {
      size_t run = RunLength(delta, x);
      // A zero run or a repeated delta that reaches the end of the row takes a single code of any
      // length. This includes one lone non-zero last pixel, which becomes 255 followed by that
      // pixel.
      if (delta[x] == 0 && x + run == width) {
        out_.push_back(128);
      } else if (delta[x] == 0) {
        ZeroRun(run);
      } else if (x + run == width) {
        out_.push_back(255);
        PutPixel(delta[x]);
      } else if (run >= 2) {
        // A run of 300 equal deltas becomes codes 254, 254 and 176, each followed by the pixel.
        RepeatRun(delta[x], run);
      } else {
        run = LiteralLength(delta, x);
        Literal(delta, x, run);
      }
      x += run;
    }
  }

 private:
  static size_t RunLength(const std::vector<Pixel>& delta, size_t x) {
    size_t end = x + 1;
    while (end < delta.size() && delta[end] == delta[x]) ++end;
    return end - x;
  }

  // Non-zero pixels up to the next run of two equal pixels or the next unchanged pixel.
  static size_t LiteralLength(const std::vector<Pixel>& delta, size_t x) {
    size_t end = x + 1;
    while (end < delta.size() && end - x < kMaxLiteral && delta[end] != 0 &&
           !(end + 1 < delta.size() && delta[end + 1] == delta[end]))
      ++end;
    return end - x;
  }

  void PutPixel(Pixel p) {
    out_.push_back(p & 0xFF);
    out_.push_back(p >> 8 & 0xFF);
    out_.push_back(p >> 16 & 0xFF);
  }

  // For example, 260 zeros give 0 255 (257 pixels) and then 0 1 (3 pixels), while 258 zeros give 0
  // 255 and then code 1.
  void ZeroRun(size_t run) {
    while (run >= 2) {
      size_t part = std::min(run, kMaxZeroRun);
      out_.push_back(0);
      out_.push_back(static_cast<uint8_t>(part - 2));
      run -= part;
    }
    if (run == 1) out_.push_back(1);
  }

  void RepeatRun(Pixel p, size_t run) {
    while (run > 0) {
      size_t part = std::min(run, kMaxRepeat);
      out_.push_back(static_cast<uint8_t>(128 + part));
      PutPixel(p);
      run -= part;
    }
  }

  void Literal(const std::vector<Pixel>& delta, size_t x, size_t count) {
    // A single literal cannot use code 1, which means unchanged, so it goes out as a one-pixel
    // repeat (129 plus the pixel).
    if (count == 1) return RepeatRun(delta[x], 1);
    out_.push_back(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) PutPixel(delta[x + i]);
  }

  std::vector<uint8_t>& out_;
};

Pixel PixelAt(const uint8_t* row, int x) {
  const uint8_t* p = row + 3 * x;
  return p[0] | p[1] << 8 | p[2] << 16;
}

}  // namespace

std::vector<uint8_t> EncodeXL24(const gfx::Bitmap& bitmap) {
  // Bytes 4 to 7 are the reserved word and stay zero.
  std::vector<uint8_t> out(kXl24HeaderSize, 0);
  std::memcpy(out.data(), kXl24Magic, 4);
  WriteLe32(out.data() + 8, static_cast<uint32_t>(bitmap.width()));
  WriteLe32(out.data() + 12, static_cast<uint32_t>(bitmap.height()));
  RowEncoder encoder(out);
  std::vector<Pixel> delta(static_cast<size_t>(bitmap.width()));
  // Rows go from the bottom to the top, each XORed with the row below it (the one encoded before
  // it), and the bottom row with zero, as DecodeXL24 expects. The delta vector is reused for every
  // row.
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    const uint8_t* row = bitmap.row(y);
    const uint8_t* below = y + 1 < bitmap.height() ? bitmap.row(y + 1) : nullptr;
    for (int x = 0; x < bitmap.width(); ++x)
      delta[x] = PixelAt(row, x) ^ (below ? PixelAt(below, x) : 0);
    encoder.Encode(delta);
  }
  return out;
}

}  // namespace media
