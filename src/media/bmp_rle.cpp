/*
 * Turns run-length coded BMP pixels into one palette index per pixel. DecodeBmpRle zero-fills
 * width × height indexes, and RleDecoder then reads pairs of bytes. A nonzero first byte is a
 * repeated run; after a zero byte, 0 ends the line, 1 ends the picture, 2 moves by a delta and 3
 * or more starts an absolute run. Put is the only writer, and it drops any pixel outside the
 * picture.
 */
#include "media/bmp_rle.h"

namespace media {

namespace {

class RleDecoder {
 public:
  RleDecoder(int bits, int width, int height, std::vector<uint8_t>& indexes)
      : bits_(bits), width_(width), height_(height), indexes_(indexes) {}

  bool Decode(host::ByteReader& codes) {
    // Running out of data between codes ends the picture normally; running out inside a code
    // returns false.
    while (y_ < height_ && !codes.at_end()) {
      const uint8_t count = codes.U8(), value = codes.U8();
      if (!codes.ok()) return false;
      if (count > 0) {
        Run(count, value);
      } else if (value == 0) {
        x_ = 0, ++y_;
      } else if (value == 1) {
        return true;
      } else if (value == 2) {
        x_ += codes.U8(), y_ += codes.U8();
        if (!codes.ok()) return false;
      } else {
        // Example: an absolute run of 5 RLE4 pixels needs 3 bytes, padded to 4.
        size_t bytes = bits_ == 8 ? value : (value + 1u) / 2;
        bytes += bytes & 1;  // absolute runs are padded to 16 bits
        const uint8_t* values = codes.Bytes(bytes);
        if (!values) return false;
        Absolute(values, value);
      }
    }
    return true;
  }

 private:
  void Put(uint8_t index) {
    // The cursor still advances past the row's end, so later pixels of the same code are dropped.
    if (x_ < width_ && y_ < height_) indexes_[static_cast<size_t>(y_) * width_ + x_] = index;
    ++x_;
  }

  // RLE4 runs alternate the two nibbles of the value.
  void Run(int count, uint8_t value) {
    // A run stops at the row's end instead of wrapping.
    for (int i = 0; i < count && x_ < width_; ++i)
      Put(bits_ == 8 ? value : (i & 1 ? value & 0x0F : value >> 4));
  }

  void Absolute(const uint8_t* values, int count) {
    for (int i = 0; i < count; ++i)
      Put(bits_ == 8 ? values[i] : (i & 1 ? values[i / 2] & 0x0F : values[i / 2] >> 4));
  }

  int bits_, width_, height_;
  int64_t x_ = 0, y_ = 0;
  std::vector<uint8_t>& indexes_;
};

}  // namespace

bool DecodeBmpRle(host::ByteReader codes, int bits, int width, int height,
                  std::vector<uint8_t>& indexes) {
  indexes.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return RleDecoder(bits, width, height, indexes).Decode(codes);
}

}  // namespace media
