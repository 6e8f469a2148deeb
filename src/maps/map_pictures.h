#pragma once
// The map's three pictures: the base chip sheet (40x40 chips), the masked chip sheet (40x80
// pieces: picture above, mask below) and the backdrop. Each remembers the file it came from so
// that loading the same name again keeps it.
#include <string>
#include <string_view>

#include "gfx/bitmap.h"

namespace maps {

struct MapPicture {
  gfx::Bitmap bitmap;
  std::string name;  // empty: no picture (the bitmap is 1x1)
};

struct MapPictures {
  MapPicture BaseChipSheet, MaskedChipSheet, BackdropPicture;
  int BaseChipsPerRow() const { return BaseChipSheet.bitmap.width() / 40; }
  int MaskedChipsPerRow() const { return MaskedChipSheet.bitmap.width() / 40; }
};

// Loads the three pictures from DATA\ in order; a name equal to the remembered one keeps its
// picture. False when one cannot be loaded.
bool LoadMapPictures(std::string_view base, std::string_view masked, std::string_view backdrop);
void FreeMapPictures();

}  // namespace maps
