/*
 * Blanks the scene between runs by dropping the plates, setting no overlay mode, filling both
 * scene buffers black, showing them and forgetting the screen kind; a full reset also forgets the
 * map and stops the music, the wave channel and the video.
 */
#include "scene/scene_reset.h"

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "scene/buffers.h"
#include "scene/map_presentation.h"
#include "scene/overlay.h"
#include "scene/overlay_state.h"
#include "scene/sound.h"
#include "scene/state.h"
#include "scene/video.h"

namespace scene {

void ResetScene(bool full) {
  DropPlates();
  state.overlay_state.OverlayMode = kOverlayNone;
  // Without both buffers the clear is skipped, but the rest of the reset still runs.
  if (state.SceneBase && state.SceneView) {
    gfx::FillBitmap(state.SceneBase, 0x000000);
    gfx::CopyBitmap(state.SceneBase, state.SceneView);
    if (state.WindowCanvas) gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
  }
  state.ScreenKind = state.LastDrawnKind = kScreenNothing;
  if (full) {
    map_presentation.forget_map();
    PlayBgm(0, true);
    PlayChannelWave({}, false);
    StopVideo();
    state.video_statement.VideoStarted = false;
  }
}

}  // namespace scene
