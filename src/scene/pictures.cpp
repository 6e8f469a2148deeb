/*
 * Loads a picture by path, turns it into a 24-bit bitmap and may narrow it to a rectangle. It then
 * puts the picture on a target in one of three ways chosen by the look: with a shadow colour,
 * keyed on a colour, or opaque. DrawPicture runs these steps in that order; the helpers share only
 * the bitmaps passed to them.
 */
#include "scene/pictures.h"

#include <string>

#include "gfx/bitmap.h"
#include "gfx/bitmap_creation.h"
#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "gfx/shading.h"
#include "media/pictures.h"
#include "tip/error_codes.h"
#include "scene/state.h"
#include "tip/errors.h"
#include "tip/state.h"

namespace scene {

namespace {
void CutToPart(gfx::Bitmap& picture, const PicturePart& part) {
  // The part is grabbed into a new 24-bit bitmap that then replaces the picture, so the later
  // steps see only the part.
  const std::unique_ptr<gfx::Bitmap> piece = gfx::NewBitmap(part.w, part.h, 24);
  gfx::GrabArea(&picture.canvas(), part.x, part.y, piece.get());
  gfx::MatchBitmap(piece.get(), &picture, -1);
  gfx::CopyBitmap(piece.get(), &picture);
}

// The picture shades what lies below it: that area is taken out, drawn over and put back.
void DrawShadowed(gfx::Bitmap& picture, gfx::Bitmap& target, int x, int y, const PictureLook& look) {
  // `below` takes the picture's size and format so the shaded blit lines up with it pixel for
  // pixel.
  gfx::Bitmap below(picture.width(), picture.height(), picture.format());
  gfx::GrabArea(&target.canvas(), x, y, &below);
  gfx::BlitKeyShade(&picture, &below, 0, 0, look.key, look.shadow, look.percent);
  gfx::PutBitmap(&below, &target.canvas(), x, y, gfx::SRCCOPY);
}

void DrawOnto(gfx::Bitmap& picture, gfx::Bitmap& target, int x, int y, const PictureLook& look) {
  // The shadow takes precedence over the key; a percent outside 0..200 falls back to the keyed or
  // opaque draw.
  if (look.shadow != gfx::kNoColour && look.percent >= 0 && look.percent <= 200) {
    DrawShadowed(picture, target, x, y, look);
  } else if (look.key != gfx::kNoColour) {
    // A key of -2 uses the picture's own top-left pixel.
    const int32_t key = look.key == gfx::kTopLeftColour ? gfx::BitmapPixelAt(&picture, 0, 0) : look.key;
    gfx::DrawKeyed(&picture, &target.canvas(), static_cast<uint32_t>(key), x, y);
  } else {
    gfx::PutBitmap(&picture, &target.canvas(), x, y, gfx::SRCCOPY);
  }
}
}  // namespace

bool DrawPicture(std::string_view directory, std::string_view name, int x, int y, const PictureLook& look,
                 const PicturePart& part, gfx::Bitmap* target, gfx::Bitmap* copy_to) {
  const std::unique_ptr<gfx::Bitmap> picture = gfx::NewBitmap(0, 0, -1);
  std::string path(directory);
  path += name;
  if (!media::LoadPicture(path, *picture)) {
    tip::Raise(tip::kErrorUnreadableData);
    return tip::state.TipError != 0;
  }
  // Forced to 24 bits before any cutting or drawing, whatever format the file held.
  picture->SetFormat(gfx::PixelFormat::Rgb24);
  if (part.used()) CutToPart(*picture, part);
  if (target) DrawOnto(*picture, *target, x, y, look);
  if (target && copy_to) gfx::CopyBitmap(target, copy_to);
  return tip::state.TipError != 0;
}

}  // namespace scene
