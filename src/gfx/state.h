#pragma once
// The graphics state in one block: the highlight shared by every array of selectable areas, the
// effect flags, the colour-key mask and the fonts. gfx::Startup and gfx::Shutdown reset it, after
// closing the fonts: every start opens the font libraries and finds the faces anew.
#include <cstdint>

#include "gfx/font_face.h"

namespace gfx {

struct SelectableArea;

struct State {
  // The highlight state shared by every array.
  SelectableArea* CurrentArea = nullptr;
  SelectableArea* FirstArea = nullptr;
  SelectableArea* LastArea = nullptr;
  bool AreaFlashing = false;
  // While set, player input does not cut effects short.
  bool EffectNoSkip = true;
  // Set by the stop check when skip is held while EffectNoSkip is clear; stays set until a
  // caller clears it.
  bool EffectSkipped = false;
  // ORed into the transparent colour of keyed drawing so that keys still match on displays that
  // drop low colour bits; set at start-up from the display depth.
  uint32_t KeyColourMask = 0;
  FontState fonts;

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace gfx
