/*
 * Holds the video player's hooks and answers where the panel lies. The do-nothing hooks installed
 * here and by ResetVideoPanel let the pump call them when no player is installed.
 */
#include "host/video_panel.h"

#include "host/hooks.h"
#include "host/state.h"

namespace host {

namespace {
bool Before(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }
}  // namespace

VideoPanelHooks video_panel_hooks{NoHook<void>, NoHook<bool, uint32_t&>};

void RefreshVideoPanel() { video_panel_hooks.Refresh(); }

uint32_t VideoPanelWake(uint32_t wake_at) {
  uint32_t due = 0;
  if (video_panel_hooks.NextDue(due) && Before(due, wake_at)) return due;
  return wake_at;
}

bool InVideoPanel(int x, int y) {
  const VideoPanel& p = state.video_panel;
  // The bounds are half-open: a panel with left 100 and width 200 covers x from 100 to 299.
  return p.shown && x >= p.left && y >= p.top && x - p.left < p.width && y - p.top < p.height;
}

void ResetVideoPanel() {
  state.video_panel = VideoPanel{};
  video_panel_hooks = VideoPanelHooks{NoHook<void>, NoHook<bool, uint32_t&>};
}

}  // namespace host
