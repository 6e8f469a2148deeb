#pragma once
// The shared picture drawer of the picture statements and the map frame: a picture loaded
// afresh, optionally cut to a part, drawn opaque, keyed or with a shadow colour.
#include <cstdint>
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace scene {

constexpr std::string_view kPictureDirectory = "GRPH\\";
constexpr std::string_view kDataDirectory = "DATA\\";

// The part of a picture to use: only when w > 0, h > 0, x >= 0 and y >= 0; otherwise the
// whole picture.
struct PicturePart {
  int32_t x = -1, y = -1, w = 0, h = 0;
  bool used() const { return w > 0 && h > 0 && x >= 0 && y >= 0; }
};

// How a picture is drawn: key and shadow are colours, -1 for none, -2 for the picture's
// top-left pixel; the shadow darkens or lightens what lies below by `percent` (0..200).
struct PictureLook {
  int32_t key = -1;
  int32_t shadow = -1;
  int32_t percent = 100;
};

// Loads directory + name and draws it with its top-left corner at (x, y) into `target`; then,
// when `copy_to` is given, copies the whole target into it. A picture that cannot be read
// raises the data-file error and draws nothing. Answers whether a script error is pending.
bool DrawPicture(std::string_view directory, std::string_view name, int x, int y, const PictureLook& look,
                 const PicturePart& part, gfx::Bitmap* target, gfx::Bitmap* copy_to);

}  // namespace scene
