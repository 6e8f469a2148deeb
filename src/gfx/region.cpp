/*
 * Builds and combines regions one row at a time from the top down. Each constructor and Combine
 * works out a row's sorted, disjoint runs and hands them to a Builder, which appends them to
 * spans_ and records each row's end in row_starts_, trimming empty rows at both ends. row(y) then
 * slices spans_ between two consecutive row_starts_ entries. Combine sweeps the run edges of two
 * rows together and keeps the x ranges where a predicate on inside-a and inside-b holds.
 */
#include "gfx/region.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace gfx {

// Collects rows from the top down and drops empty rows at both ends, so that equal pixel
// sets get equal representations.
class Region::Builder {
 public:
  explicit Builder(int first_row) : next_row_(first_row) {}

  // Adds the next row; its runs must be sorted, disjoint and not touching.
  void AddRow(std::span<const Span> runs) {
    // Leading empty rows only advance next_row_, so top_ lands on the first row with pixels.
    if (runs.empty() && region_.spans_.empty()) {
      ++next_row_;
      return;
    }
    if (region_.spans_.empty()) {
      region_.top_ = next_row_;
      region_.row_starts_.push_back(0);
    }
    region_.spans_.insert(region_.spans_.end(), runs.begin(), runs.end());
    region_.row_starts_.push_back(static_cast<uint32_t>(region_.spans_.size()));
    ++next_row_;
    // Finish cuts row_starts_ back to this count, dropping trailing empty rows: rows empty, [1,3),
    // empty from row 0 give top_ 1 and row_starts_ {0,1,1}, cut to {0,1}, so bottom() is 2.
    if (!runs.empty()) last_full_rows_ = region_.row_starts_.size();
  }

  Region Finish() {
    // Every region without pixels becomes the default one, so empty regions compare equal whatever
    // rows were added.
    if (region_.spans_.empty()) return Region{};
    region_.row_starts_.resize(last_full_rows_);
    return std::move(region_);
  }

 private:
  Region region_;
  int next_row_;
  size_t last_full_rows_ = 0;
};

namespace {

// Sorts runs and merges those that overlap or touch.
void NormaliseRow(std::vector<Span>& runs) {
  std::erase_if(runs, [](const Span& s) { return s.right <= s.left; });
  std::sort(runs.begin(), runs.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
  size_t kept = 0;
  for (const Span& s : runs) {
    // The <= merges touching runs too: [0,3) and [3,5) become [0,5).
    if (kept > 0 && s.left <= runs[kept - 1].right)
      runs[kept - 1].right = std::max(runs[kept - 1].right, s.right);
    else
      runs[kept++] = s;
  }
  runs.resize(kept);
}

// The run edges of a row, left and right edges alternating.
int EdgeAt(std::span<const Span> runs, size_t edge) {
  return edge % 2 == 0 ? runs[edge / 2].left : runs[edge / 2].right;
}

template <typename Keep>
void CombineRow(std::span<const Span> a, std::span<const Span> b, Keep keep, std::vector<Span>& out) {
  out.clear();
  size_t ia = 0, ib = 0;
  const size_t na = a.size() * 2, nb = b.size() * 2;
  bool in_a = false, in_b = false, in_out = false;
  int start = 0;
  while (ia < na || ib < nb) {
    // The next edge in either row; an exhausted row contributes INT_MAX so the other row's edges
    // win.
    int x = std::min(ia < na ? EdgeAt(a, ia) : INT_MAX, ib < nb ? EdgeAt(b, ib) : INT_MAX);
    // All edges at x are toggled before keep is asked, so coincident edges never produce a
    // zero-width run.
    for (; ia < na && EdgeAt(a, ia) == x; ++ia) in_a = !in_a;
    for (; ib < nb && EdgeAt(b, ib) == x; ++ib) in_b = !in_b;
    bool now = keep(in_a, in_b);
    if (now && !in_out) start = x;
    // For intersection, a [0,4) and b [2,6): the run opens at 2 when in_b turns on and closes at 4
    // when in_a turns off, giving [2,4).
    if (!now && in_out) out.push_back({start, x});
    in_out = now;
  }
}

// Clamping before the cast keeps huge or infinite values from overflowing int.
int CeilToInt(double v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9)); }
int FloorToInt(double v) { return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)); }

}  // namespace

Region Region::Rectangle(const Rect& rect) {
  if (rect.empty()) return Region{};
  Builder builder(rect.top);
  const Span run{rect.left, rect.right};
  for (int y = rect.top; y < rect.bottom; ++y) builder.AddRow(std::span<const Span>(&run, 1));
  return builder.Finish();
}

Region Region::Ellipse(const Rect& bounds, const Rect& limit) {
  const Rect rows = Intersection(bounds, limit);
  if (rows.empty()) return Region{};
  // Doubled coordinates keep the centre and the pixel centres on integers.
  const double width2 = static_cast<double>(bounds.right) - bounds.left;
  const double height2 = static_cast<double>(bounds.bottom) - bounds.top;
  const double centre_x2 = static_cast<double>(bounds.left) + bounds.right;
  const double centre_y2 = static_cast<double>(bounds.top) + bounds.bottom;
  Builder builder(rows.top);
  std::vector<Span> runs;
  for (int y = rows.top; y < rows.bottom; ++y) {
    runs.clear();
    // Doubled offset of this row's pixel centre y + 0.5 from the centre; ratio is then 1 minus the
    // squared normalised offset.
    double dy = 2.0 * y + 1 - centre_y2;
    double ratio = 1.0 - (dy * dy) / (height2 * height2);
    if (ratio >= 0) {
      double half = width2 * std::sqrt(ratio);
      // Pixel x has doubled centre 2x + 1, so it lies inside when 2x + 1 >= centre_x2 - half. For
      // bounds 0..4, row 0: half is about 2.65, x0 = ceil(0.18) = 1, x1 = floor(2.82) + 1 = 3, run
      // [1,3).
      int x0 = std::max(CeilToInt((centre_x2 - 1 - half) / 2), limit.left);
      int x1 = std::min(FloorToInt((centre_x2 - 1 + half) / 2) + 1, limit.right);
      if (x1 > x0) runs.push_back({x0, x1});
    }
    builder.AddRow(runs);
  }
  return builder.Finish();
}

Region Region::Polygon(std::span<const Point> points, const Rect& limit) {
  if (points.size() < 3 || limit.empty()) return Region{};
  auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                         [](const Point& a, const Point& b) { return a.y < b.y; });
  // Only rows between the lowest and highest vertex, clipped to limit, can hold pixels; if none
  // remain the loop does not run and the region is empty.
  const int first = std::max(low->y, limit.top), last = std::min(high->y, limit.bottom);
  Builder builder(first);
  std::vector<double> crossings;
  std::vector<Span> runs;
  for (int y = first; y < last; ++y) {
    const double scan = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      const Point& q = points[(i + 1) % points.size()];
      // Vertices have integer y and scan has .5, so no vertex lies on the line; horizontal edges
      // never cross it.
      if ((p.y <= scan) == (q.y <= scan)) continue;
      crossings.push_back(p.x + (scan - p.y) * (static_cast<double>(q.x) - p.x) / (q.y - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    runs.clear();
    // Sorted crossings pair up by even-odd; CeilToInt(c - 0.5) is the first pixel whose centre
    // reaches c, so 1.2 and 4.7 give [1,5).
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      runs.push_back({std::max(CeilToInt(crossings[i] - 0.5), limit.left),
                      std::min(CeilToInt(crossings[i + 1] - 0.5), limit.right)});
    // Clamping can leave empty runs and neighbouring pairs can touch; normalising restores the
    // Builder's precondition.
    NormaliseRow(runs);
    builder.AddRow(runs);
  }
  return builder.Finish();
}

Rect Region::bounds() const {
  if (empty()) return Rect{};
  // Top and bottom come from the stored rows; left and right need a scan over every run.
  Rect r{INT_MAX, top(), INT_MIN, bottom()};
  for (const Span& s : spans_) {
    r.left = std::min(r.left, s.left);
    r.right = std::max(r.right, s.right);
  }
  return r;
}

std::span<const Span> Region::row(int y) const {
  if (empty() || y < top() || y >= bottom()) return {};
  // y - top_ indexes row_starts_, whose next entry ends the row.
  size_t index = static_cast<size_t>(y - top_);
  return std::span<const Span>(spans_).subspan(row_starts_[index],
                                               row_starts_[index + 1] - row_starts_[index]);
}

bool Region::Contains(int x, int y) const {
  for (const Span& s : row(y))
    if (x >= s.left && x < s.right) return true;
  return false;
}

template <typename Keep>
Region Region::Combine(const Region& a, const Region& b, Keep keep) {
  if (a.empty() && b.empty()) return Region{};
  // Rows cover both regions; row() answers no runs outside a region, so its missing rows count as
  // no pixels.
  int first = a.empty() ? b.top() : b.empty() ? a.top() : std::min(a.top(), b.top());
  int last = a.empty() ? b.bottom() : b.empty() ? a.bottom() : std::max(a.bottom(), b.bottom());
  Builder builder(first);
  std::vector<Span> runs;
  for (int y = first; y < last; ++y) {
    CombineRow(a.row(y), b.row(y), keep, runs);
    builder.AddRow(runs);
  }
  return builder.Finish();
}

Region Intersection(const Region& a, const Region& b) {
  return Region::Combine(a, b, [](bool in_a, bool in_b) { return in_a && in_b; });
}

Region Difference(const Region& a, const Region& b) {
  return Region::Combine(a, b, [](bool in_a, bool in_b) { return in_a && !in_b; });
}

Region Union(const Region& a, const Region& b) {
  return Region::Combine(a, b, [](bool in_a, bool in_b) { return in_a || in_b; });
}

}  // namespace gfx
