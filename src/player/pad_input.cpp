/*
 * Drives the move pad for map walking. State.Pad holds the enabled flag and the button shown
 * pressed, and all drawing goes through pad_services.
 */
#include "gfx/areas.h"
#include "player/input.h"
#include "player/state.h"

namespace player {

namespace {
// A point no pad button contains, so hit testing clears the pad's highlight.
constexpr int kFarAway = -32768;
}

bool PadIsOn() { return pad_services.IsOn(); }

void EnablePad(bool enabled) {
  state.Pad.enabled = enabled;
  pad_services.SetEnabled(enabled);
}

void FocusPad() { pad_services.TakeFocus(); }

void HoldPadDirection(int direction) {
  PadInput& pad = state.Pad;
  // Repeating the same direction redraws nothing.
  if (direction == pad.HeldDirection) return;
  if (direction == 0) {
    if (pad.areas) gfx::HitTestAreas(pad.areas, kFarAway, kFarAway, false);
    pad_services.Draw(false, 0);
  } else {
    // The previously pressed button is drawn normal before the new one is drawn pressed.
    if (pad.HeldDirection != 0) pad_services.Draw(false, pad.HeldDirection);
    pad_services.Draw(true, direction);
  }
  pad.HeldDirection = direction;
}

}  // namespace player
