#pragma once
// The state of the date and place overlay: its mode, the date and place codes that scripts read
// back with `system` 100 and hand back with `call` 100, their texts, the two plates and the
// place names.
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "scene/overlay_tables.h"

namespace scene {

struct OverlayState {
  int32_t OverlayMode = 0;  // 0 none, 1 background plates, 2 map plates
  int32_t DateCode = 0;     // (day row + 1) * 10000 + time row; 0 before any date was found
  int32_t PlaceCode = 0;    // background place row + 1, or -(map place row + 1); 0 none
  std::string DateText;     // Shift-JIS, at most 14 bytes: the day, then the time of day
  std::string PlaceText;    // Shift-JIS, at most 14 bytes
  std::unique_ptr<gfx::Bitmap> DatePlate, PlacePlate;
  // "DAYTIME1", the map plates' picture; absent when it could not be loaded.
  std::unique_ptr<gfx::Bitmap> MapPlatePicture;
  // The place tables with the names read from the game's file.
  OverlayTable BackgroundPlaces = EmptyBackgroundPlaces();
  OverlayTable MapPlaces = EmptyMapPlaces();
};

}  // namespace scene
