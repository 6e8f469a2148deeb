#pragma once
// The video panel: a rectangle over the window picture in which the playing video's current
// frame shows. The window picture underneath is never drawn into; the ports composite the panel
// when they present (and when they take a snapshot). The video player fills the panel through
// the hooks it installs; the ports call them on the one thread. The panel itself lives in
// host::state.video_panel.
#include <cstdint>

namespace gfx {
class Bitmap;
}

namespace host {

struct VideoPanel {
  bool shown = false;
  int left = 0, top = 0, width = 0, height = 0;
  // The frame showing, at the video's own size (stretched over the panel when the sizes
  // differ); null until the first frame is decoded (the panel is black).
  const gfx::Bitmap* picture = nullptr;
  // Moves with every new frame, so a present can tell the panel changed.
  uint64_t changes = 0;
};

// What the video player does at the ports' pump: bring the panel to the frame due now (and end
// or restart the pass), and tell when the next frame is due. Installed by the engine assembly.
struct VideoPanelHooks {
  void (*Refresh)();
  // False when no frame is due at a known time.
  bool (*NextDue)(uint32_t& at_ms);
};
extern VideoPanelHooks video_panel_hooks;

// Refreshes the panel through the installed hook.
void RefreshVideoPanel();
// The earlier of wake_at and the panel's next frame.
uint32_t VideoPanelWake(uint32_t wake_at);
// Whether the game pixel (x, y) lies in the shown panel.
bool InVideoPanel(int x, int y);
// Hides the panel and removes the hooks.
void ResetVideoPanel();

}  // namespace host
