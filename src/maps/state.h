#pragma once
// The maps' state in one block: the map, its pictures, the chip characters and their sheets.
// maps::Startup resets it.
#include "maps/character_sheets.h"
#include "maps/chip_characters.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"

namespace maps {

struct State {
  MapState map_state;
  MapPictures map_pictures;
  CharacterTable characters;
  CharacterSheets character_sheets;
  bool SaveAllowed = false;  // the map lets the player save

  void Reset();
};

extern State state;

}  // namespace maps
