/*
 * LoadSheet keeps a slot whose remembered name matches, else loads it from DATA\. An empty name
 * gives a 1x1 bitmap, so ChipsPerRow answers 0. LoadMapPictures stops at the first failure.
 */
#include "maps/map_pictures.h"

#include "maps/map_file.h"
#include "maps/state.h"
#include "media/pictures.h"

namespace maps {

namespace {
bool LoadSheet(MapPicture& slot, std::string_view name) {
  if (!slot.name.empty() && SameNameIgnoringCase(slot.name, name)) return true;
  // Cleared first, so a failed load leaves the slot nameless.
  slot.name.clear();
  if (name.empty()) {
    slot.bitmap.Resize(1, 1);
    return true;
  }
  if (!media::LoadPicture("DATA\\" + std::string(name), slot.bitmap)) return false;
  slot.name = std::string(name);
  return true;
}
}  // namespace

bool LoadMapPictures(std::string_view base, std::string_view masked, std::string_view backdrop) {
  return LoadSheet(state.map_pictures.BaseChipSheet, base) && LoadSheet(state.map_pictures.MaskedChipSheet, masked) &&
         LoadSheet(state.map_pictures.BackdropPicture, backdrop);
}

void FreeMapPictures() { state.map_pictures = MapPictures{}; }

}  // namespace maps
