#pragma once
// A PNG file (a snapshot, a screenshot, a written picture) read back as a picture whose
// colours are 0x00BBGGRR like every engine picture.
#include <string>

#include "gfx/bitmap.h"

// The picture in the file; an empty picture (0 x 0) when the file cannot be read as a PNG.
gfx::Bitmap ReadPng(const std::string& path);
