#include "backgrounds.h"

#include "makers.h"

namespace demo {

// Backgrounds are named after their place (the date and place plates read the place from
// characters 1-5 of the name). They use every picture form the engine reads, loose and packed.
void MakeBackgrounds(GameFiles& files) {
  AddPicture(files, "GRPH", "BG001", PaintStation(), Storage::Xl24);
  AddPicture(files, "GRPH", "BG002", PaintClassroom(), Storage::Bmp24);
  AddPicture(files, "GRPH", "BG003", PaintNightStreet(), Storage::Bmp8);
  AddPicture(files, "GRPH", "BG004", PaintShrine(), Storage::Xl24, Place::Archive);
  AddPicture(files, "GRPH", "TITLE", PaintTitle(), Storage::Bmp24, Place::Archive);
}

}  // namespace demo
