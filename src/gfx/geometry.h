#pragma once
// Points and rectangles in pixel coordinates. A rectangle holds the pixels
// left <= x < right, top <= y < bottom.
#include <algorithm>
#include <cstdint>

namespace gfx {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const Rect&) const = default;
};

// A rectangle given by position and size, whose far edges may lie beyond the int range;
// the result is clamped into `bounds` (which callers take from a bitmap).
inline Rect ClampedRect(int64_t x, int64_t y, int64_t w, int64_t h, const Rect& bounds) {
  Rect r;
  r.left = static_cast<int>(std::clamp<int64_t>(x, bounds.left, bounds.right));
  r.top = static_cast<int>(std::clamp<int64_t>(y, bounds.top, bounds.bottom));
  r.right = static_cast<int>(std::clamp<int64_t>(x + w, r.left, bounds.right));
  r.bottom = static_cast<int>(std::clamp<int64_t>(y + h, r.top, bounds.bottom));
  return r;
}

inline Rect Intersection(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.empty()) return Rect{};
  return r;
}

// The smallest rectangle holding both (an empty one adds nothing).
inline Rect BoundingBox(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace gfx
