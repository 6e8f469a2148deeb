#pragma once
// Pictures on disk for tiptool: BMP (any form the engine reads) and PNG in, 24-bit BMP and PNG
// out.
#include <string>

namespace gfx {
class Bitmap;
}

namespace tiptool {

// Reads a BMP or PNG file (told apart by their first bytes) into 24-bit pixels.
bool ReadPictureFile(const std::string& path, gfx::Bitmap& bitmap, std::string& error);

// Writes the picture as a 24-bit BMP or an 8-bit RGB PNG, by the extension of `path`.
bool WritePictureFile(const std::string& path, const gfx::Bitmap& bitmap, std::string& error);

}  // namespace tiptool
