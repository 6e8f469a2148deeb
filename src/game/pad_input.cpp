/*
 * Wraps the pad's optional callbacks, calling each only when set; HoldPadDirection redraws only
 * when the held direction changes.
 */
#include "game/input.h"
#include "gfx/areas.h"

namespace game {

namespace {
constexpr int kFarAway = -32768;
}

bool PadIsOn() { return Pad.IsOn && Pad.IsOn(); }

void EnablePad(bool enabled) {
  Pad.enabled = enabled;
  if (Pad.SetEnabled) Pad.SetEnabled(enabled);
}

void FocusPad() {
  if (Pad.TakeFocus) Pad.TakeFocus();
}

void HoldPadDirection(int direction) {
  if (direction == Pad.HeldDirection) return;
  if (direction == 0) {
    if (Pad.areas) gfx::HitTestAreas(Pad.areas, kFarAway, kFarAway, false);
    if (Pad.Draw) Pad.Draw(false, 0);
  } else {
    // The old direction is released before the new one is drawn; 0 means no direction is held.
    if (Pad.Draw && Pad.HeldDirection != 0) Pad.Draw(false, Pad.HeldDirection);
    if (Pad.Draw) Pad.Draw(true, direction);
  }
  Pad.HeldDirection = direction;
}

}  // namespace game
