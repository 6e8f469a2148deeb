#pragma once
// The move-cursor pad: a small window of four arrow buttons that gives mouse players a
// direction on maps. Its picture comes from "MOVE_SW1" (normal, hover and pressed faces side by
// side); map mode hit-tests its buttons through the player-input layer.
#include <memory>

#include "app/pad_placement.h"
#include "gfx/areas.h"
#include "gfx/bitmap.h"
#include "player/input.h"

namespace app {

constexpr int kPadSize = 120;

struct PadState {
  std::unique_ptr<gfx::Bitmap> picture;  // the three faces, or null
  gfx::Bitmap client{kPadSize, kPadSize};
  gfx::SelectableArea areas[5];
  bool enabled = false;
  PadLayout layout;
  void Reset();
};

// Loads the picture (once, at the first paint) and hands the buttons to the player input.
// Without a usable picture the pad never shows.
void PadLoad();
void PadFree();
// The pad window's services for the assembly; while no pad picture is loaded they do nothing.
player::PadServices PadWindowServices();
bool PadOn();  // the settings record's pad byte
void PadShow();
void PadHide();
// A pressed face or the normal face of one button; code 0 with pressed clear: the whole pad.
void PadDraw(bool pressed, int code);
void PadSetEnabled(bool enabled);
// The display mode changed: the next show places the pad anew.
void PadForgetPlacement();
const PadLayout& PadCurrentLayout();

}  // namespace app
