// What the ports present: the window picture, with the video panel's frame over it (stretched
// to the panel, clipped to the window) while the panel is shown; the window picture itself is
// never drawn into.
#include "platform/common/presented_picture.h"

#include <gtest/gtest.h>

#include "gfx/bitmap.h"
#include "host/state.h"
#include "host/video_panel.h"
#include "host/window.h"
#include "platform/common/state.h"
#include "support/pictures.h"

namespace {

gfx::Bitmap Numbered(int width, int height, uint32_t base) {
  return gfx_test::Painted(width, height, [base](int x, int y) { return base + static_cast<uint32_t>(y * 16 + x); });
}

TEST(CompositePanel, StretchesByTheSourcePixelUnderEachCentreAndClips) {
  const gfx::Bitmap frame = Numbered(3, 2, 0x100);
  struct Case {
    int left, top, width, height;
  };
  for (const Case& c : {Case{1, 1, 6, 4}, Case{-2, -1, 6, 4}, Case{5, 3, 9, 5}, Case{2, 2, 3, 2}, Case{0, 0, 2, 1}}) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.width << "x" << c.height);
    gfx::Bitmap target = Numbered(8, 6, 0x800000);
    const gfx::Bitmap before = target;
    platform::CompositePanel(frame, c.left, c.top, c.width, c.height, target);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const int px = x - c.left, py = y - c.top;
        const bool inside = px >= 0 && py >= 0 && px < c.width && py < c.height;
        const uint32_t expected =
            inside ? frame.pixel((px * 2 + 1) * 3 / (c.width * 2), (py * 2 + 1) * 2 / (c.height * 2)) : before.pixel(x, y);
        ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
      }
  }
}

TEST(PresentedPicture, ThePanelShowsOverACopyOfTheWindowPicture) {
  gfx::Bitmap window = Numbered(640, 480, 0x10000);
  host::SetWindowPicture(&window);
  host::ResetVideoPanel();
  EXPECT_EQ(platform::PresentedPicture(), &window);

  // Shown before its first frame: black.
  host::state.video_panel = host::VideoPanel{true, 600, 470, 80, 20, nullptr, 1};
  const gfx::Bitmap* seen = platform::PresentedPicture();
  ASSERT_NE(seen, &window);
  EXPECT_EQ(seen->pixel(600, 470), 0u);
  EXPECT_EQ(seen->pixel(639, 479), 0u);
  EXPECT_EQ(seen->pixel(599, 470), window.pixel(599, 470));

  const gfx::Bitmap frame = Numbered(40, 10, 0x300);
  host::state.video_panel.picture = &frame;
  ++host::state.video_panel.changes;
  seen = platform::PresentedPicture();
  EXPECT_EQ(seen->pixel(601, 471), frame.pixel(0, 0));
  EXPECT_EQ(seen->pixel(639, 479), frame.pixel(19, 4));
  EXPECT_EQ(window.pixel(639, 479), Numbered(640, 480, 0x10000).pixel(639, 479));

  // A change of the window picture shows through around the panel.
  window.set_pixel(0, 0, 0xABCDEF);
  window.MarkChanged();
  EXPECT_EQ(platform::PresentedPicture()->pixel(0, 0), 0xABCDEFu);

  host::state.video_panel.shown = false;
  EXPECT_EQ(platform::PresentedPicture(), &window);
  host::ResetVideoPanel();
  host::SetWindowPicture(nullptr);
  platform::state.Reset();
}

}  // namespace
