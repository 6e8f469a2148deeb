/*
 * Defines the single maps state; Reset clears each part, including the save permission.
 */
#include "maps/state.h"

namespace maps {

State state;

void State::Reset() {
  map_state.Reset();
  map_pictures = MapPictures{};
  characters.Reset();
  character_sheets.Reset();
  SaveAllowed = false;
}

}  // namespace maps
