#include "gfx/areas.h"
#include "player/input.h"

namespace player {

namespace {
constexpr int kFarAway = -32768;
}

bool PadIsOn() { return Pad.IsOn(); }

void EnablePad(bool enabled) {
  Pad.enabled = enabled;
  Pad.SetEnabled(enabled);
}

void FocusPad() { Pad.TakeFocus(); }

void HoldPadDirection(int direction) {
  if (direction == Pad.HeldDirection) return;
  if (direction == 0) {
    if (Pad.areas) gfx::HitTestAreas(Pad.areas, kFarAway, kFarAway, false);
    Pad.Draw(false, 0);
  } else {
    if (Pad.HeldDirection != 0) Pad.Draw(false, Pad.HeldDirection);
    Pad.Draw(true, direction);
  }
  Pad.HeldDirection = direction;
}

}  // namespace player
