#include "scene/hide_mode.h"

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/joystick.h"
#include "host/shared_state.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/talking.h"

namespace scene {

void ShowWholePicture(bool scene_base) {
  ShownPicture = scene_base ? SceneBase : SceneView;
  if (ShownPicture && WindowCanvas) gfx::PutBitmap(ShownPicture, &WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
}

bool HideWindowUntilInput(bool replay_voice) {
  player::InputFlags& input = player::state.Input;
  player::state.ScriptAreasActive = false;
  gfx::HitTestAreas(nullptr, 0, 0, false);
  if (replay_voice) input.VoiceReplayRequest = 0;
  input.WaitAnyInput = 0;
  ShowWholePicture(true);
  const int32_t saved_pause = animation.AnimationPause;
  animation.AnimationPause = 0;
  while (!host::SkipHeld()) {
    player::InputPump(0);
    if (TickAndIdle() || host::shell.SceneAbort) break;
    if (replay_voice && input.VoiceReplayRequest) {
      ReplayVoice(true);
      input.WaitAnyInput = input.VoiceReplayRequest = 0;
      continue;
    }
    if (input.WaitAnyInput) break;
  }
  animation.AnimationPause = saved_pause;
  if (host::lib.QuitRequested || host::shell.SceneAbort) return false;
  ShowWholePicture(false);
  return true;
}

}  // namespace scene
