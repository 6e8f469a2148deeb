/*
 * Starts the map subsystem from a fresh state and, at shutdown, removes the characters, resets
 * their sheets and frees the map pictures and the map.
 */
#include "maps/maps.h"

#include "maps/character_roster.h"
#include "maps/character_sheets.h"
#include "maps/chip_characters.h"
#include "maps/map_pictures.h"
#include "maps/map_state.h"
#include "maps/state.h"

namespace maps {

void Startup() { state.Reset(); }

void Shutdown() {
  RemoveAllCharacters();
  state.character_sheets.Reset();
  FreeMapPictures();
  state.map_state.Reset();
}

}  // namespace maps
