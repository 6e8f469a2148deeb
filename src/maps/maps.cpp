#include "maps/maps.h"

#include "maps/character_roster.h"
#include "maps/character_sheets.h"
#include "maps/chip_characters.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"

namespace maps {

void Startup() {
  map_state.Reset();
  characters.Reset();
  character_sheets.Reset();
  FreeMapPictures();
}

void Shutdown() {
  RemoveAllCharacters();
  character_sheets.Reset();
  FreeMapPictures();
  map_state.Reset();
}

}  // namespace maps
