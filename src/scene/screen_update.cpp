/*
 * Shows SceneView in the window through the transition effects, copies between the window and the
 * two scene buffers, and drives the map through the map_presentation hooks. EffectDefaults fills
 * in the step and point, and RunEffect hands the request to one gfx routine. For maps,
 * PrepareMapForDraw runs before an effect. FollowMapMoves then alternates input, one move step, a
 * redraw through PresentMap and a 100 ms idle until nothing moves.
 */
#include "scene/screen_update.h"

#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/effects.h"
#include "gfx/fades.h"
#include "gfx/wipes.h"
#include "host/joystick.h"
#include "host/timing.h"
#include "player/input.h"
#include "scene/buffers.h"
#include "scene/map_presentation.h"
#include "scene/overlay.h"
#include "scene/state.h"
#include "tip/state.h"

namespace scene {

// Every map call in this file goes through these hooks.
MapPresentationHooks map_presentation;

namespace {
// Default step of each effect; the point defaults to the centre except for the slide.
constexpr int32_t kDefaultSteps[kHighestEffect + 1] = {1, 8, 3, 3, 1, 1, 53, 53, 8, 8, 16, 16, 16, 16};
constexpr int32_t kSlideStartX = -640;
constexpr uint32_t kMapTickMs = 100;

void RunWipe(const EffectRequest& r, const gfx::Bitmap* picture, gfx::Canvas* window) {
  // Effects 10 and 11 wipe by columns and 12 and 13 by rows; even effects pass the step as it is
  // and odd ones negated. Example: effect 11 with step 16 runs a column wipe with -16.
  const int mode = r.effect <= 11 ? gfx::kWipeColumns : gfx::kWipeRows;
  const int lines = r.effect % 2 == 0 ? r.step : -r.step;
  gfx::LineWipe(mode, lines, r.time, picture, window);
}
}  // namespace

EffectRequest EffectDefaults(int32_t effect) {
  EffectRequest r;
  r.effect = effect;
  // Effects out of range keep step 1, and RunEffect then does nothing with them.
  if (effect >= 0 && effect <= kHighestEffect) r.step = kDefaultSteps[effect];
  // Only the slide moves its point away from the default (320, 240); it starts at (-640, 0).
  if (effect == 1) {
    r.x = kSlideStartX;
    r.y = 0;
  }
  return r;
}

void RunEffect(const EffectRequest& r) {
  if (!state.SceneView || !state.WindowCanvas) return;
  gfx::Bitmap* picture = state.SceneView;
  gfx::Canvas* window = &state.WindowCanvas->canvas();
  switch (r.effect) {
    case 0: gfx::PutBitmap(picture, window, 0, 0, gfx::SRCCOPY); break;
    case 1: gfx::SlideIn(r.step, r.time, picture, window, r.x, r.y, 0, 0); break;
    case 2: gfx::Dissolve(r.step, r.time, picture, window); break;
    // The cross-fade uses only the step's low byte.
    case 3: gfx::CrossFade(r.step & 0xFF, r.time, picture, window); break;
    case 4: gfx::ClockWipe(0, r.time, picture, window); break;
    case 5: gfx::ClockWipe(1, r.time, picture, window); break;
    case 6: gfx::IrisWipe(r.step, r.step, r.time, picture, window, r.x, r.y); break;
    // Effects 7 and 9 pass the step negated to the same routines as 6 and 8.
    case 7: gfx::IrisWipe(-r.step, -r.step, r.time, picture, window, r.x, r.y); break;
    case 8: gfx::ZoomIn(r.step, r.time, picture, window, r.x, r.y, 0, 0); break;
    case 9: gfx::ZoomIn(-r.step, r.time, picture, window, r.x, r.y, 0, 0); break;
    case 10: case 11: case 12: case 13: RunWipe(r, picture, window); break;
    default: break;
  }
}

void CopyBack(int32_t mode) {
  if (!state.SceneView || !state.SceneBase || !state.WindowCanvas) return;
  const gfx::Canvas* window = &state.WindowCanvas->canvas();
  switch (mode) {
    case 1: gfx::GrabCanvas(window, state.SceneView); break;
    case 2: gfx::GrabCanvas(window, state.SceneBase); break;
    case 3:
      // Mode 3 grabs into SceneView first and copies that into SceneBase, so both buffers match
      // what the window showed.
      gfx::GrabCanvas(window, state.SceneView);
      gfx::CopyBitmap(state.SceneView, state.SceneBase);
      break;
    case 4: gfx::CopyBitmap(state.SceneView, state.SceneBase); break;
    case 5: gfx::CopyBitmap(state.SceneBase, state.SceneView); break;
    default: break;
  }
}

void PrepareMapForDraw() {
  map_presentation.start_pass();
  map_presentation.full_redraw();
}

void FollowMapMoves() {
  OverlayFromMap();
  while (true) {
    player::InputPump(player::kWaitHotKeys);
    // The loop ends before drawing anything once the hook reports no more moves.
    if (!map_presentation.moving_once()) break;
    const bool skip = host::SkipHeld();
    // time_step is told whether skip is held; when it returns 0, PresentMap draws nothing.
    PresentMap(map_presentation.time_step(skip));
    // The characters move in steps of one tick: idle until the next one is due. A held skip
    // runs the ticks one after another (the moves that draw waits for always end).
    const bool quit = skip ? host::PumpMessages() : host::IdlePump(host::NowMs() + kMapTickMs);
    if (quit || tip::state.SceneAbort) break;
  }
  // This redraw runs even when the loop ended on a quit or a scene abort.
  map_presentation.full_redraw();
}

void PresentMap(int changed) {
  if (changed == 0 || !state.SceneView || !state.WindowCanvas) return;
  map_presentation.draw_view(state.SceneView);
  // The plates go on after the map so they stay on top; ShownPicture then records SceneView as the
  // picture in the window.
  PutMapPlates(&state.SceneView->canvas());
  state.ShownPicture = state.SceneView;
  gfx::PutBitmap(state.SceneView, &state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
}

}  // namespace scene
