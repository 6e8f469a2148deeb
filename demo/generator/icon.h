#pragma once
#include "gfx/bitmap.h"

namespace demo {

// The program's icon for the desktop entry (64x64).
gfx::Bitmap MakeIcon();

}  // namespace demo
