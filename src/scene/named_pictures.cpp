/*
 * Compares picture names letter by letter with ASCII case folding, and loads pictures through
 * media::LoadPicture, then switches them to 24-bit RGB.
 */
#include "scene/named_pictures.h"

#include "gfx/bitmap.h"
#include "media/pictures.h"

namespace scene {

namespace {
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool SamePictureName(std::string_view a, std::string_view b) {
  // Names of different lengths never match; non-ASCII bytes must be equal exactly.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

bool LoadPicture24(std::string_view path, gfx::Bitmap& picture) {
  // On failure the format is left unchanged and false is returned.
  if (!media::LoadPicture(path, picture)) return false;
  picture.SetFormat(gfx::PixelFormat::Rgb24);
  return true;
}

}  // namespace scene
