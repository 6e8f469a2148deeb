/*
 * Loads character sheets into slots, turning each picture into a sprite on black and a monochrome
 * mask. It also frees slots, finds a slot in use by name, and turns a frame number into a position
 * on the sheet. A slot counts as in use only while its UseCount is above zero, which FindSheet
 * checks. FreeCharacterSheet clears the count, the name and both bitmaps, and Reset applies it to
 * all 32 slots.
 */
#include "maps/character_sheets.h"

#include <cstring>
#include <string>

#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "maps/map_file.h"
#include "maps/state.h"
#include "media/pictures.h"

namespace maps {

void CharacterSheets::Reset() {
  for (CharacterSheet& slot : slots) FreeCharacterSheet(slot);
}

bool LoadCharacterSheet(CharacterSheet& slot, std::string_view name) {
  gfx::Bitmap sheet;
  if (!media::LoadPicture("DATA\\" + std::string(name), sheet)) return false;
  // Pixels of the key colour stay black in the picture and white in the mask.
  const uint32_t key = sheet.pixel(0, 0);  // the sheet's transparent colour
  slot.FramesPerRow = static_cast<int16_t>(sheet.width() / kFrameWidth);
  slot.picture.Resize(sheet.width(), sheet.height());
  gfx::FillBitmap(&slot.picture, 0x000000);
  gfx::DrawKeyed(&sheet, &slot.picture.canvas(), key, 0, 0);
  slot.mask.Resize(sheet.width(), sheet.height());
  gfx::FillBitmap(&slot.mask, 0xFFFFFF);
  gfx::DrawKeyed(&sheet, &slot.mask.canvas(), key, 0, 0);
  // XOR-ing the picture into the mask cancels each opaque pixel (sprite XOR sprite gives black)
  // and leaves white where the sheet was transparent.
  gfx::PutBitmap(&slot.picture, &slot.mask.canvas(), 0, 0, gfx::SRCINVERT);
  slot.mask.SetFormat(gfx::PixelFormat::Mono);
  // The name is cut to 32 bytes, so Name always keeps a closing zero.
  const size_t length = std::min(name.size(), size_t{kSheetNameBytes - 1});
  std::memset(slot.Name, 0, sizeof slot.Name);
  std::memcpy(slot.Name, name.data(), length);
  return true;
}

void FreeCharacterSheet(CharacterSheet& slot) {
  slot.UseCount = 0;
  std::memset(slot.Name, 0, sizeof slot.Name);
  slot.FramesPerRow = 0;
  slot.picture.Resize(0, 0);
  slot.mask.Resize(0, 0);
}

int FindSheet(std::string_view name) {
  for (int i = 0; i < kSheetSlots; ++i) {
    const CharacterSheet& slot = state.character_sheets.slots[i];
    if (slot.UseCount > 0 && SameNameIgnoringCase(std::string_view(slot.Name, strnlen(slot.Name, sizeof slot.Name)), name))
      return i;
  }
  return -1;
}

bool FramePosition(const CharacterSheet& slot, int n, int16_t& x, int16_t& y) {
  // FramesPerRow is zero for a freed slot or a sheet narrower than 40 pixels, and this check
  // avoids dividing by it.
  if (slot.FramesPerRow <= 0 || n < 0) return false;
  // With 4 frames per row, frame 6 lies at x = 2 × 40 = 80 and y = 1 × 56 = 56.
  x = static_cast<int16_t>(n % slot.FramesPerRow * kFrameWidth);
  y = static_cast<int16_t>(n / slot.FramesPerRow * kFrameHeight);
  return true;
}

}  // namespace maps
