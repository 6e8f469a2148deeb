/*
 * Helpers shared by the modal system screens. They put aside and restore the area-highlight state
 * and the system area list around a screen, show a picture on the window, and pump input until an
 * area is chosen or the wait is cancelled. ScreenPatch copies a face and the pixels beneath it
 * when built, then draws or restores them on the panel target and mirrors each change to the
 * window.
 */
#include "game/screen_support.h"

#include "game/state.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/state.h"
#include "host/state.h"
#include "host/timing.h"
#include "maps/state.h"
#include "player/input.h"
#include "player/state.h"
#include "scene/buffers.h"
#include "scene/state.h"
#include "tip/state.h"

namespace game {

KeptAreaState KeepAreaState() {
  return {gfx::state.CurrentArea, gfx::state.FirstArea, gfx::state.LastArea, player::state.SystemScreenAreas};
}

void PutBackAreaState(const KeptAreaState& kept) {
  gfx::state.CurrentArea = kept.current;
  gfx::state.FirstArea = kept.first;
  gfx::state.LastArea = kept.last;
  player::state.SystemScreenAreas = kept.system_areas;
}

gfx::Bitmap* Window() { return scene::state.WindowCanvas; }

void ShowPicture(gfx::Bitmap* picture) {
  scene::state.ShownPicture = picture;
  // ShownPicture is set even when nothing can be copied yet.
  if (picture && Window()) gfx::PutBitmap(picture, &Window()->canvas(), 0, 0, gfx::SRCCOPY);
}

int32_t WaitForChoice(gfx::SelectableArea* areas, int position) {
  player::state.SystemScreenAreas = areas;
  // A decide left over from before the screen (the click that ended a page) would make any key
  // without a direction, such as Tab or Backspace, choose the highlighted area.
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = 0;
  // 0 means no choice yet, and the loop below waits for a non-zero value.
  player::state.SystemScreenChoice = 0;
  gfx::BeginAreas(areas, position);
  for (;;) {
    host::IdlePump();
    player::InputPump(player::kNoHotKeys);
    // Checked before the choice, so a cancel arriving in the same pump wins and returns 0.
    if (host::state.QuitRequested || tip::state.SceneAbort || player::state.Input.WaitCancel) return 0;
    if (player::state.SystemScreenChoice != 0) return player::state.SystemScreenChoice;
  }
}

void EnterScreen() {
  player::state.SystemScreenOpen = true;
  player::state.SystemScreenKeyboard = true;
}

void LeaveScreen() {
  player::state.SystemScreenOpen = false;
  player::state.SystemScreenKeyboard = false;
  // The wait flags are cleared so the next screen or scene does not act on input given here.
  player::state.Input.WaitCancel = player::state.Input.WaitDecide = player::state.Input.WaitAnyInput = 0;
}

namespace {
// What panels are drawn on: the shown picture, or the window itself before there is one.
gfx::Bitmap* PanelTarget() { return scene::state.ShownPicture ? scene::state.ShownPicture : Window(); }

void CopyToWindow(gfx::Bitmap* from, int x, int y, int w, int h) {
  // The copy is skipped when the panel was drawn on the window itself, before any picture was
  // shown.
  if (from && Window() && from != Window())
    gfx::CopyAreaInPlace(&from->canvas(), x, y, w, h, &Window()->canvas(), gfx::SRCCOPY);
}
}  // namespace

ScreenPatch::ScreenPatch(const gfx::Bitmap& faces, int width, int height, int x, int y)
    : face_(std::make_unique<gfx::Bitmap>(width, height, gfx::PixelFormat::Rgb24)),
      under_(std::make_unique<gfx::Bitmap>(width, height, gfx::PixelFormat::Rgb24)),
      x_(x),
      y_(y) {
  gfx::CopyArea(&faces.canvas(), 0, 0, width, height, &face_->canvas(), 0, 0, gfx::SRCCOPY);
  // The pixels beneath are taken at construction, so Remove restores what was there then, not at
  // Draw time.
  if (gfx::Bitmap* target = PanelTarget())
    gfx::CopyArea(&target->canvas(), x, y, width, height, &under_->canvas(), 0, 0, gfx::SRCCOPY);
}

ScreenPatch::~ScreenPatch() = default;

void ScreenPatch::Draw() {
  gfx::Bitmap* target = PanelTarget();
  if (!target) return;
  // The face's top-left pixel is the transparent colour.
  gfx::DrawKeyed(face_.get(), &target->canvas(), face_->pixel(0, 0), x_, y_);
  CopyToWindow(target, x_, y_, face_->width(), face_->height());
}

void ScreenPatch::Remove() {
  gfx::Bitmap* target = PanelTarget();
  if (!target) return;
  gfx::PutBitmap(under_.get(), &target->canvas(), x_, y_, gfx::SRCCOPY);
  CopyToWindow(target, x_, y_, under_->width(), under_->height());
}

void RehighlightScriptArea() {
  // Only the current area is redrawn, and only when the script's areas are active.
  if (player::state.ScriptAreasActive) gfx::DrawArea(gfx::state.CurrentArea, true);
}

void FocusPadOnAMap() {
  // The pad takes focus only when it is on, the display mode is not 0 and a map is active.
  if (player::PadIsOn() && host::state.DisplayMode != 0 && maps::state.map_state.MapModeActive) player::FocusPad();
}

}  // namespace game
