/*
 * Implements hide mode: shows SceneBase, lifts the animation pause, and pumps input until any
 * input, held skip, a tick that asks to stop or a scene abort. It then restores the pause and,
 * unless leaving, shows SceneView again.
 */
#include "scene/hide_mode.h"

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "host/joystick.h"
#include "host/state.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "scene/talking.h"
#include "tip/state.h"

namespace scene {

void ShowWholePicture(bool scene_base) {
  state.ShownPicture = scene_base ? state.SceneBase : state.SceneView;
  if (state.ShownPicture && state.WindowCanvas) gfx::PutBitmap(state.ShownPicture, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
}

bool HideWindowUntilInput(bool replay_voice) {
  player::InputFlags& input = player::state.Input;
  player::state.ScriptAreasActive = false;
  gfx::HitTestAreas(nullptr, 0, 0, false);
  if (replay_voice) input.VoiceReplayRequest = 0;
  input.WaitAnyInput = 0;
  ShowWholePicture(true);
  // The pause is saved and zeroed so that animations run while the window is hidden, and it is
  // restored on every exit path.
  const int32_t saved_pause = state.animation.AnimationPause;
  state.animation.AnimationPause = 0;
  while (!host::SkipHeld()) {
    player::InputPump(player::kNoHotKeys);
    if (TickAndIdle() || tip::state.SceneAbort) break;
    if (replay_voice && input.VoiceReplayRequest) {
      ReplayVoice(true);
      // Clearing WaitAnyInput together with the request keeps a replay from ending the mode.
      input.WaitAnyInput = input.VoiceReplayRequest = 0;
      continue;
    }
    if (input.WaitAnyInput) break;
  }
  state.animation.AnimationPause = saved_pause;
  // On quit or abort the caller gets false and SceneView is not reshown.
  if (host::state.QuitRequested || tip::state.SceneAbort) return false;
  ShowWholePicture(false);
  return true;
}

}  // namespace scene
