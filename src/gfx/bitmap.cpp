/*
 * Stores each picture as rows of 3-byte pixels padded to 4 bytes, with a canvas of its own that
 * points back at the bitmap. Format changes rewrite the pixels in place to what that format can
 * hold. Every change moves a counter and is recorded in a ring of the last eight changed
 * rectangles, from which ChangedSince answers a bounding box.
 */
#include "gfx/bitmap.h"

#include <algorithm>

#include "gfx/canvas.h"

namespace gfx {

namespace {
// Three bytes per pixel rounded up to a multiple of 4: width 5 takes 15 bytes, padded to 16.
size_t RowStride(int width) { return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3}; }

// What a pixel keeps when stored in a format with fewer bits per channel.
void DropLowBits(Bitmap& b, const Rect& area, uint8_t blue_mask, uint8_t green_mask,
                 uint8_t red_mask) {
  for (int y = area.top; y < area.bottom; ++y) {
    uint8_t* p = b.row(y) + area.left * 3;
    for (int x = area.left; x < area.right; ++x, p += 3) {
      p[0] &= blue_mask;
      p[1] &= green_mask;
      p[2] &= red_mask;
    }
  }
}

// Monochrome keeps the nearer of its two palette colours (black and white without a palette).
void ToTwoColours(Bitmap& b, const Rect& area) {
  // A pixel takes the palette colour nearer by summed squared channel difference; a tie keeps c0.
  uint32_t c0 = 0x000000, c1 = 0xFFFFFF;
  if (b.palette().size() >= 2) {
    c0 = b.palette()[0];
    c1 = b.palette()[1];
  }
  auto distance = [](uint32_t a, uint32_t c) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      int delta = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(c >> shift & 0xFF);
      d += delta * delta;
    }
    return d;
  };
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      uint32_t c = b.pixel(x, y);
      b.set_pixel(x, y, distance(c, c0) <= distance(c, c1) ? c0 : c1);
    }
}
}  // namespace

// The canvas's back pointer lets drawing calls reach this bitmap. The copy constructor delegates
// here so each copy gets its own canvas.
Bitmap::Bitmap() : canvas_(std::make_unique<Canvas>()) { canvas_->bitmap = this; }

Bitmap::Bitmap(int width, int height, PixelFormat format) : Bitmap() {
  format_ = format;
  Resize(width, height);
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap() { *this = other; }

// The change history is not copied: the target's own counter moves on with a whole-picture change.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  stride_ = other.stride_;
  pixels_ = other.pixels_;
  palette_ = other.palette_;
  transparent = other.transparent;
  transparent_colour = other.transparent_colour;
  MarkChanged();
  return *this;
}

Bitmap::~Bitmap() = default;

void Bitmap::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // 40000 x 10 is over kMaxSide, and 8000 x 8000 (64,000,000) is over kMaxPixels (33,554,432);
  // both leave an empty bitmap.
  const bool too_large = width_ > kMaxSide || height_ > kMaxSide ||
                         static_cast<int64_t>(width_) * height_ > kMaxPixels;
  if (width_ == 0 || height_ == 0 || too_large) width_ = height_ = 0;
  stride_ = RowStride(width_);
  pixels_.assign(stride_ * static_cast<size_t>(height_), 0);
  MarkChanged();
}

void Bitmap::SetFormat(PixelFormat format) {
  format_ = format;
  ConformArea(bounds());
  MarkChanged();
}

void Bitmap::ConformArea(const Rect& area) {
  const Rect inside = Intersection(area, bounds());
  if (inside.empty()) return;
  // Device, palette, Rgb24 and Rgb32 formats leave the pixels as they are.
  switch (format_) {
    case PixelFormat::Mono: ToTwoColours(*this, inside); break;
    case PixelFormat::Rgb555: DropLowBits(*this, inside, 0xF8, 0xF8, 0xF8); break;
    case PixelFormat::Rgb565: DropLowBits(*this, inside, 0xF8, 0xFC, 0xF8); break;
    default: break;
  }
}

Rect Bitmap::ChangedSince(uint64_t since) const {
  // A `since` beyond the counter, or more than eight changes back, answers the whole picture. With
  // changes_ 10 and since 7 the boxes of changes 8-10 are joined; since 10 answers an empty
  // rectangle.
  if (since > changes_ || changes_ - since > kRememberedChanges) return bounds();
  Rect area;
  for (uint64_t change = since + 1; change <= changes_; ++change)
    area = BoundingBox(area, recent_changes_[change % kRememberedChanges]);
  return Intersection(area, bounds());
}

Canvas& Bitmap::canvas() { return *canvas_; }
const Canvas& Bitmap::canvas() const { return *canvas_; }

}  // namespace gfx
