#include "platform/common/presented_picture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "host/window.h"
#include "platform/common/state.h"

namespace platform {

namespace {
bool UpToDate(const gfx::Bitmap& window, const host::VideoPanel& panel) {
  const ComposedPicture& composed = state.composed;
  return composed.picture && composed.window == &window && composed.window_changes == window.change_count() &&
         composed.panel_changes == panel.changes && composed.left == panel.left && composed.top == panel.top &&
         composed.width == panel.width && composed.height == panel.height;
}

void Remember(const gfx::Bitmap& window, const host::VideoPanel& panel) {
  ComposedPicture& composed = state.composed;
  composed.window = &window;
  composed.window_changes = window.change_count();
  composed.panel_changes = panel.changes;
  composed.left = panel.left;
  composed.top = panel.top;
  composed.width = panel.width;
  composed.height = panel.height;
}

// The part of the target a panel rectangle covers.
struct Clip {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};
Clip ClipTo(const gfx::Bitmap& target, int left, int top, int width, int height) {
  return Clip{std::max(left, 0), std::max(top, 0), std::min(left + width, target.width()),
              std::min(top + height, target.height())};
}

// A panel without a frame yet is black, as the player's display is before it plays.
void FillBlack(const Clip& c, gfx::Bitmap& target) {
  for (int y = c.y0; y < c.y1; ++y) std::memset(target.row(y) + c.x0 * 3, 0, static_cast<size_t>(c.x1 - c.x0) * 3);
}

// Source position of target position `at` (0-based inside the panel): sampled at its centre.
int Sample(int at, int source_size, int panel_size) {
  return static_cast<int>((int64_t{at} * 2 + 1) * source_size / (int64_t{panel_size} * 2));
}

// One target row from one source row, nearest neighbour over the columns the clip keeps. The
// first `wide` columns move as 4-byte words (the fourth byte lands on the next target pixel,
// written next); they neither read the source row's last pixel nor write the last target one.
void StretchRow(const uint8_t* in, const std::vector<int>& columns, size_t wide, uint8_t* out) {
  size_t i = 0;
  for (; i < wide; ++i, out += 3) {
    uint32_t pixel;
    std::memcpy(&pixel, in + columns[i], 4);
    std::memcpy(out, &pixel, 4);
  }
  for (; i < columns.size(); ++i, out += 3) std::memcpy(out, in + columns[i], 3);
}
}  // namespace

void CompositePanel(const gfx::Bitmap& frame, int left, int top, int width, int height, gfx::Bitmap& target) {
  Clip c = ClipTo(target, left, top, width, height);
  if (c.empty() || frame.empty()) return;
  size_t row_bytes = static_cast<size_t>(c.x1 - c.x0) * 3;
  if (frame.width() == width && frame.height() == height) {
    for (int y = c.y0; y < c.y1; ++y)
      std::memcpy(target.row(y) + c.x0 * 3, frame.row(y - top) + (c.x0 - left) * 3, row_bytes);
    return;
  }
  std::vector<int> columns(static_cast<size_t>(c.x1 - c.x0));
  for (int x = c.x0; x < c.x1; ++x) columns[static_cast<size_t>(x - c.x0)] = Sample(x - left, frame.width(), width) * 3;
  const int last_source = (frame.width() - 1) * 3;
  size_t wide = 0;
  while (wide + 1 < columns.size() && columns[wide] < last_source) ++wide;
  int previous = -1;
  for (int y = c.y0; y < c.y1; ++y) {
    int source_y = Sample(y - top, frame.height(), height);
    uint8_t* out = target.row(y) + c.x0 * 3;
    if (source_y == previous)
      std::memcpy(out, target.row(y - 1) + c.x0 * 3, row_bytes);
    else
      StretchRow(frame.row(source_y), columns, wide, out);
    previous = source_y;
  }
}

const gfx::Bitmap* PresentedPicture() {
  host::RefreshVideoPanel();
  const gfx::Bitmap* window = host::WindowPicture();
  const host::VideoPanel& panel = host::state.video_panel;
  if (!window || !panel.shown || panel.width <= 0 || panel.height <= 0) return window;
  ComposedPicture& composed = state.composed;
  if (UpToDate(*window, panel)) return composed.picture.get();
  if (!composed.picture) composed.picture = std::make_unique<gfx::Bitmap>();
  gfx::Bitmap& out = *composed.picture;
  if (out.width() != window->width() || out.height() != window->height()) out.Resize(window->width(), window->height());
  Clip c = ClipTo(out, panel.left, panel.top, panel.width, panel.height);
  bool covers_all = c.x0 == 0 && c.y0 == 0 && c.x1 == out.width() && c.y1 == out.height();
  if (!covers_all || !panel.picture) std::memcpy(out.data(), window->data(), std::min(out.byte_size(), window->byte_size()));
  if (panel.picture)
    CompositePanel(*panel.picture, panel.left, panel.top, panel.width, panel.height, out);
  else if (!c.empty())
    FillBlack(c, out);
  out.MarkChanged();
  Remember(*window, panel);
  return &out;
}

}  // namespace platform
