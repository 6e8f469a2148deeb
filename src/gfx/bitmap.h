#pragma once
// A picture: 24-bit blue-green-red rows, top row first, each row padded to 4 bytes, with a
// pixel-format tag. Switching the format converts the pixels, so every operation works on rows
// of 24-bit pixels. Colours are 0x00BBGGRR.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/geometry.h"

namespace gfx {

struct Canvas;

enum class PixelFormat : int8_t {
  Device = 0, Mono = 1, Pal4 = 4, Pal8 = 8, Rgb555 = 15, Rgb565 = 16, Rgb24 = 24, Rgb32 = 32
};

class Bitmap {
 public:
  Bitmap();
  Bitmap(int width, int height, PixelFormat format = PixelFormat::Device);
  Bitmap(const Bitmap& other);             // an exact copy ("assign"); a canvas of its own
  Bitmap& operator=(const Bitmap& other);  // assign: size, format, pixels, palette
  ~Bitmap();

  int width() const { return width_; }
  int height() const { return height_; }
  PixelFormat format() const { return format_; }
  size_t stride() const { return stride_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  uint8_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  const uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * stride_; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }
  size_t byte_size() const { return pixels_.size(); }

  // 0x00BBGGRR of a pixel inside the bitmap; callers check bounds.
  uint32_t pixel(int x, int y) const {
    const uint8_t* p = row(y) + x * 3;
    return p[0] << 16 | p[1] << 8 | p[2];
  }
  void set_pixel(int x, int y, uint32_t colour) {
    uint8_t* p = row(y) + x * 3;
    p[0] = colour >> 16 & 0xFF;
    p[1] = colour >> 8 & 0xFF;
    p[2] = colour & 0xFF;
  }

  Rect bounds() const { return Rect{0, 0, width_, height_}; }

  // The largest picture a bitmap holds: a side above kMaxSide or more than kMaxPixels pixels
  // leave it empty (sizes come from untrusted files and scripts).
  static constexpr int kMaxSide = 32767;
  static constexpr int64_t kMaxPixels = int64_t{1} << 25;

  // New size; the pixels become black. Sizes below 0 count as 0; a size too large for a
  // bitmap gives an empty one.
  void Resize(int width, int height);
  // Switches the pixel format, converting the pixels as that format would hold them.
  void SetFormat(PixelFormat format);
  // Brings the pixels of `area` to what the current format holds (after drawing into it).
  void ConformArea(const Rect& area);

  // Palette of a palette picture as loaded (0x00BBGGRR), kept for palette fades.
  std::vector<uint32_t>& palette() { return palette_; }
  const std::vector<uint32_t>& palette() const { return palette_; }

  bool transparent = false;
  uint32_t transparent_colour = 0;

  // Every change of the pixels moves this counter; the window presents when it moved.
  uint64_t change_count() const { return changes_; }
  void MarkChanged() { MarkChanged(Rect{0, 0, kMaxSide, kMaxSide}); }
  // A change that touched only `area`.
  void MarkChanged(const Rect& area) { recent_changes_[++changes_ % kRememberedChanges] = area; }
  // The part of the picture that changed after change count `since` (empty when nothing did): the
  // areas of the changes since, or the whole picture when they lie too far back.
  Rect ChangedSince(uint64_t since) const;

  Canvas& canvas();
  const Canvas& canvas() const;

 private:
  int width_ = 0, height_ = 0;
  PixelFormat format_ = PixelFormat::Device;
  size_t stride_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<uint32_t> palette_;
  uint64_t changes_ = 0;
  static constexpr uint64_t kRememberedChanges = 8;
  Rect recent_changes_[kRememberedChanges];
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace gfx
