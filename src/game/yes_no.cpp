/*
 * Puts the yes/no panel over the screen as a patch and builds its two answers from the same
 * picture. It beeps and waits with "yes" highlighted first, and blinks an answer that was chosen.
 * It then clears the areas, zeroes the input's WaitCancel, restores the caller's kept area state
 * and removes the patch.
 */
#include "game/yes_no.h"

#include <array>

#include "game/screen_support.h"
#include "game/state.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "host/port.h"
#include "player/input.h"
#include "player/state.h"

namespace game {

namespace {
constexpr int kPanelWidth = 156, kPanelHeight = 94;
constexpr int kButtonLeft = 18, kButtonTop = 11, kButtonStep = 36, kButtonWidth = 120, kButtonHeight = 36;
constexpr int kHoverFaceX = 174;
constexpr int kChosenBlinks = 3;
constexpr int kYes = 1;
}  // namespace

bool YesNoQuestion(gfx::Bitmap* panel, int x, int y) {
  // A missing panel answers no, without drawing or beeping.
  if (!panel) return false;
  ScreenPatch patch(*panel, kPanelWidth, kPanelHeight, x, y);
  std::array<gfx::SelectableArea, 3> answers{};
  for (int i = 0; i < 2; ++i) {
    gfx::SelectableArea& a = answers[static_cast<size_t>(i)];
    a.normal_source = a.highlight_source = panel;
    a.normal_x = kButtonLeft;
    a.highlight_x = kHoverFaceX;
    a.normal_y = a.highlight_y = kButtonTop + kButtonStep * i;
    a.piece_width = a.width = kButtonWidth;
    a.piece_height = a.height = kButtonHeight;
    // Answers are placed relative to (x, y): yes at (x + 18, y + 11), no 36 below it.
    a.piece_x = a.x = x + kButtonLeft;
    a.piece_y = a.y = y + kButtonTop + kButtonStep * i;
    a.target = Window();
    a.code = i + 1;
  }
  // Kept before the panel's areas replace the caller's, so the system screen's buttons come back
  // afterwards.
  const KeptAreaState kept = KeepAreaState();
  patch.Draw();
  host::port().Beep();
  const int answer = WaitForChoice(answers.data(), kYes);
  if (answer != 0) gfx::FlashArea(kChosenBlinks);
  gfx::BeginAreas(nullptr, 0);
  player::state.Input.WaitCancel = 0;
  PutBackAreaState(kept);
  patch.Remove();
  return answer == kYes;
}

}  // namespace game
