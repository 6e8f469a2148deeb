/*
 * Holds a message page until the reader acts, blinking the page marker in the meantime.
 * WaitForReader repeats passes. Each pass clears the input flags and turns the script areas on,
 * then pumps input in 400 ms blink periods while the animations tick. It then acts on what
 * arrived: the skip or system button, another area, decide, voice replay, cancel or any other
 * input. A replay, a system screen closed without leaving, and a hide that answers true start
 * another pass; everything else ends the wait.
 */
#include "scene/reader_wait.h"

#include <cstdint>

#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/text.h"
#include "host/joystick.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/animation.h"
#include "scene/buffers.h"
#include "scene/hide_mode.h"
#include "scene/state.h"
#include "scene/talking.h"
#include "tip/state.h"

namespace scene {

namespace {
constexpr uint32_t kBlinkMs = 400;
constexpr int32_t kSkipPageMs = 50;
constexpr int kMarkerErase = 40;
constexpr int kSystemButtonBlinks = 3;
constexpr const char* kMarker = "▼";

enum class PassEnd { kWaitEnds, kNextPass };

bool Leaving() { return host::state.QuitRequested || tip::state.SceneAbort; }

void DrawMarker(int x, int y, bool white) {
  if (!state.WindowCanvas) return;
  gfx::Canvas& canvas = state.WindowCanvas->canvas();
  canvas.font.colour = white ? 0xFFFFFF : 0x000000;
  gfx::DrawText(&canvas, x, y, host::SjisText(kMarker));
}

void EraseMarker(int x, int y) {
  if (!state.WindowCanvas || !state.SceneView) return;
  gfx::CopyAreaInPlace(&state.SceneView->canvas(), x, y, kMarkerErase, kMarkerErase, &state.WindowCanvas->canvas(),
                       gfx::SRCCOPY);
}

bool InputArrived() {
  return player::state.Input.WaitAnyInput || host::SkipHeld() || player::state.ScriptAreaChoice != 0;
}

// One blink period: the input pump with animation ticks until 400 ms after `start` or input.
void WaitOneBlink(uint32_t start) {
  for (;;) {
    player::InputPump(player::kWaitHotKeys);
    if (InputArrived() || !WithinTimeTicking(start, kBlinkMs)) return;
  }
}

void OpenSystemScreen() {
  if (player::HotKeys.SystemScreen) player::HotKeys.SystemScreen();
}

PassEnd WaitOnePass(bool marker, int marker_x, int marker_y) {
  player::InputFlags& input = player::state.Input;
  player::state.ScriptAreaChoice = 0;
  input.VoiceReplayRequest = input.WaitCancel = input.WaitDecide = input.WaitAnyInput = 0;
  player::state.ScriptAreasHoverNeedsNoSkip = player::state.ScriptAreasActive = true;
  int blink = 0;
  while (!InputArrived() && !Leaving()) {
    const uint32_t start = host::NowMs();
    // ++blink alternates the colour each period, white on odd counts and black on even ones, so
    // the marker starts white.
    if (marker) DrawMarker(marker_x, marker_y, ++blink % 2 == 1);
    WaitOneBlink(start);
  }
  // Erased by copying a 40-pixel square of SceneView back to the window at the marker's place.
  if (marker) EraseMarker(marker_x, marker_y);

  const int32_t choice = player::state.ScriptAreaChoice;
  if (choice == 1) {  // the skip button
    gfx::FlashArea(0);
    // Skip mode is set only when it is off, so a mode that is already set is kept.
    if (host::state.SkipMode == 0) host::state.SkipMode = 1;
    return PassEnd::kWaitEnds;
  }
  if (choice == 2) {  // the system button
    gfx::FlashArea(kSystemButtonBlinks);
    OpenSystemScreen();
    // After the system screen the page waits again, unless a quit or a scene abort came in the
    // meantime.
    return Leaving() ? PassEnd::kWaitEnds : PassEnd::kNextPass;
  }
  // Any other area ends the wait with a plain flash.
  if (choice > 0) {
    gfx::FlashArea(0);
    return PassEnd::kWaitEnds;
  }
  if (input.WaitDecide || Leaving()) return PassEnd::kWaitEnds;
  if (input.VoiceReplayRequest) {
    ReplayVoice(false);
    input.WaitAnyInput = input.VoiceReplayRequest = 0;
    return PassEnd::kNextPass;
  }
  // Cancel enters the hide mode, and its answer decides whether the page waits again.
  if (input.WaitCancel) return HideWindowUntilInput(true) ? PassEnd::kNextPass : PassEnd::kWaitEnds;
  // Any other input, held skip included, ends the page after a 50 ms pause during which the
  // animations still tick.
  WaitMsTicking(kSkipPageMs);
  return PassEnd::kWaitEnds;
}
}  // namespace

// Each pass clears the flags again, so input from one pass does not carry into the next.
void WaitForReader(bool marker, int marker_x, int marker_y) {
  while (WaitOnePass(marker, marker_x, marker_y) == PassEnd::kNextPass) {
  }
}

}  // namespace scene
