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
#include "scene/video.h"

namespace scene {

void ResetScene(bool full) {
  DropPlates();
  overlay_state.OverlayMode = kOverlayNone;
  if (SceneBase && SceneView) {
    gfx::FillBitmap(SceneBase, 0x000000);
    gfx::CopyBitmap(SceneBase, SceneView);
    if (WindowCanvas) gfx::PutBitmap(SceneView, &WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
  }
  ScreenKind = LastDrawnKind = 0;
  if (full) {
    map_presentation.forget_map();
    PlayBgm(0, true);
    PlayChannelWave({}, false);
    StopVideo();
    video_statement.VideoStarted = false;
  }
}

}  // namespace scene
