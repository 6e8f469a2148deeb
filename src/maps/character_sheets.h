#pragma once
// The 32 character sheets shared by name between chip characters: the picture (sprite on
// black) and the mask (black where the sprite is opaque, white elsewhere), with a use count.
// Frame n lies at ((n mod FramesPerRow) x 40, (n div FramesPerRow) x 56).
#include <cstdint>
#include <string_view>

#include "gfx/bitmap.h"

namespace maps {

constexpr int kSheetSlots = 32;
constexpr int kSheetNameBytes = 33;
constexpr int kFrameWidth = 40, kFrameHeight = 56;

struct CharacterSheet {
  uint16_t UseCount = 0;
  char Name[kSheetNameBytes] = {};
  int16_t FramesPerRow = 0;
  gfx::Bitmap picture, mask;
};

struct CharacterSheets {
  CharacterSheet slots[kSheetSlots];
  void Reset();
};

// Loads DATA\name into the slot's picture and mask. False when the picture cannot be read.
bool LoadCharacterSheet(CharacterSheet& slot, std::string_view name);
void FreeCharacterSheet(CharacterSheet& slot);
// The slot in use with this name (ignoring ASCII case), or -1.
int FindSheet(std::string_view name);
// Sheet position of frame number n (as stored, from 0); false when the sheet has no columns.
bool FramePosition(const CharacterSheet& slot, int n, int16_t& x, int16_t& y);

}  // namespace maps
