#pragma once
// Writes a bitmap as an 8-bit RGB PNG file (window snapshots).
#include <string>

namespace gfx {

class Bitmap;

// False when the file cannot be written or the bitmap is empty; never leaves a partial file
// under `path` (the picture is written to a temporary file that is renamed over it).
bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace gfx
