#include "platform/common/presented_picture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "gfx/bitmap.h"
#include "host/video_panel.h"
#include "host/window.h"

namespace platform {

namespace {
struct Composed {
  std::unique_ptr<gfx::Bitmap> picture;
  const gfx::Bitmap* window = nullptr;  // what it was composed from
  uint64_t window_changes = 0;
  uint64_t panel_changes = 0;
  int left = 0, top = 0, width = 0, height = 0;
};
Composed composed;

bool UpToDate(const gfx::Bitmap& window, const host::VideoPanel& panel) {
  return composed.picture && composed.window == &window && composed.window_changes == window.change_count() &&
         composed.panel_changes == panel.changes && composed.left == panel.left && composed.top == panel.top &&
         composed.width == panel.width && composed.height == panel.height;
}

// A panel without a frame yet is black, as the player's display is before it plays.
void FillBlack(int left, int top, int width, int height, gfx::Bitmap& target) {
  int x0 = std::max(left, 0), x1 = std::min(left + width, target.width());
  int y0 = std::max(top, 0), y1 = std::min(top + height, target.height());
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) std::memset(target.row(y) + x0 * 3, 0, static_cast<size_t>(x1 - x0) * 3);
}
}  // namespace

void CompositePanel(const gfx::Bitmap& panel, int left, int top, gfx::Bitmap& target) {
  int x0 = std::max(left, 0), x1 = std::min(left + panel.width(), target.width());
  int y0 = std::max(top, 0), y1 = std::min(top + panel.height(), target.height());
  if (x0 >= x1) return;
  size_t bytes = static_cast<size_t>(x1 - x0) * 3;
  for (int y = y0; y < y1; ++y)
    std::memcpy(target.row(y) + x0 * 3, panel.row(y - top) + (x0 - left) * 3, bytes);
}

const gfx::Bitmap* PresentedPicture() {
  host::RefreshVideoPanel();
  const gfx::Bitmap* window = host::WindowPicture();
  const host::VideoPanel& panel = host::video_panel;
  if (!window || !panel.shown || panel.width <= 0 || panel.height <= 0) return window;
  if (UpToDate(*window, panel)) return composed.picture.get();
  if (!composed.picture) composed.picture = std::make_unique<gfx::Bitmap>();
  gfx::Bitmap& out = *composed.picture;
  if (out.width() != window->width() || out.height() != window->height()) out.Resize(window->width(), window->height());
  std::memcpy(out.data(), window->data(), std::min(out.byte_size(), window->byte_size()));
  if (panel.picture && panel.picture->width() == panel.width && panel.picture->height() == panel.height)
    CompositePanel(*panel.picture, panel.left, panel.top, out);
  else
    FillBlack(panel.left, panel.top, panel.width, panel.height, out);
  out.MarkChanged();
  composed.window = window;
  composed.window_changes = window->change_count();
  composed.panel_changes = panel.changes;
  composed.left = panel.left;
  composed.top = panel.top;
  composed.width = panel.width;
  composed.height = panel.height;
  return &out;
}

void ResetPresentedPicture() { composed = Composed{}; }

}  // namespace platform
