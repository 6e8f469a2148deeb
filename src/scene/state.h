#pragma once
// The scene's state in one block: the window canvas and the two scene buffers, what the window
// shows, the talking period, and each topic's part (message window, menus, animations, sound,
// overlay, video). scene::Startup resets it.
#include <cstdint>
#include <memory>

#include "gfx/bitmap.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/menus.h"
#include "scene/message_window.h"
#include "scene/overlay_state.h"
#include "scene/sound.h"
#include "scene/video.h"

namespace scene {

struct State {
  // The main window's drawing surface (the window picture the host presents).
  gfx::Bitmap* WindowCanvas = nullptr;
  // The composed picture that `draw` shows: SceneBase plus faces, plates and the message window.
  gfx::Bitmap* SceneView = nullptr;
  // The scene proper: background, parts and colour changes.
  gfx::Bitmap* SceneBase = nullptr;
  // Which buffer the window repaints from; null before the buffers exist and during shutdown.
  gfx::Bitmap* ShownPicture = nullptr;
  std::unique_ptr<gfx::Bitmap> view_buffer, base_buffer;  // own SceneView and SceneBase
  int32_t ScreenKind = kScreenNothing;
  int32_t LastDrawnKind = kScreenNothing;
  // 0: talk while the wave channel plays; 1: talk for the whole page; 100 ... 30000: talk for
  // that many milliseconds from TalkStart.
  int32_t TalkTime = 0;
  uint32_t TalkStart = 0;
  MessageWindowState message_window;
  MenuState menus;
  AnimationState animation;
  SoundState sound;
  OverlayState overlay_state;
  VideoStatementState video_statement;

  void Reset() { *this = State{}; }
};

extern State state;

// Start-up: the state afresh, the window canvas `window` and new scene buffers.
void Startup(gfx::Bitmap* window);

}  // namespace scene
