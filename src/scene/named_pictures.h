#pragma once
// Pictures that scene statements keep by name (animation strips, reaction and mask pictures,
// the message frame): loading one from a resource directory as 24-bit pixels, and comparing
// names the way the engine does (ASCII letters without regard to case).
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace scene {

bool SamePictureName(std::string_view a, std::string_view b);

// Loads `path` (directory prefix, name, optional extension) into `picture` and switches it to
// 24 bits. False when it is missing or does not decode.
bool LoadPicture24(std::string_view path, gfx::Bitmap& picture);

}  // namespace scene
