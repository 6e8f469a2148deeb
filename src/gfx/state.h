#pragma once
// The graphics state in one block: the highlight shared by every array of selectable areas, the
// effect flags and the colour-key mask. gfx::Startup and gfx::Shutdown reset it; the faces and
// glyph caches stay with the font code.
#include <cstdint>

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

  void Reset() { *this = State{}; }
};

extern State state;

}  // namespace gfx
