#pragma once
// Clip regions: sets of pixels stored row by row as sorted, disjoint runs. Built from a
// rectangle, an ellipse or a polygon (alternate fill) and combined by intersection, difference
// and union. Two regions holding the same pixels compare equal.
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/geometry.h"

namespace gfx {

// The pixels left <= x < right of one row.
struct Span {
  int left = 0, right = 0;
  bool operator==(const Span&) const = default;
};

class Region {
 public:
  Region() = default;  // no pixels

  static Region Rectangle(const Rect& rect);
  // The pixels whose centres lie inside the ellipse inscribed in `bounds`, as far as they lie
  // within `limit` (regions are only ever used clipped to a picture).
  static Region Ellipse(const Rect& bounds, const Rect& limit);
  // The pixels whose centres lie inside the polygon by the alternate (even-odd) rule, as far
  // as they lie within `limit`.
  static Region Polygon(std::span<const Point> points, const Rect& limit);

  bool empty() const { return spans_.empty(); }
  // Rows top() <= y < bottom() may hold pixels.
  int top() const { return top_; }
  int bottom() const { return top_ + static_cast<int>(row_starts_.size()) - 1; }
  Rect bounds() const;
  std::span<const Span> row(int y) const;
  bool Contains(int x, int y) const;

  bool operator==(const Region&) const = default;

  friend Region Intersection(const Region& a, const Region& b);
  friend Region Difference(const Region& a, const Region& b);
  friend Region Union(const Region& a, const Region& b);

 private:
  class Builder;
  template <typename Keep>
  static Region Combine(const Region& a, const Region& b, Keep keep);

  int top_ = 0;
  std::vector<uint32_t> row_starts_;  // spans_ index of each row's first run, plus the end
  std::vector<Span> spans_;
};

Region Intersection(const Region& a, const Region& b);
Region Difference(const Region& a, const Region& b);
Region Union(const Region& a, const Region& b);

}  // namespace gfx
