#pragma once
// The 640x480 backgrounds of the demo's story, one painter each.
#include "gfx/bitmap.h"

namespace demo {

constexpr int kScreenWidth = 640, kScreenHeight = 480;

gfx::Bitmap PaintStation();      // a country station at dusk
gfx::Bitmap PaintClassroom();    // a classroom in the afternoon sun
gfx::Bitmap PaintNightStreet();  // a shopping street at night
gfx::Bitmap PaintShrine();       // a shrine in the morning mist
gfx::Bitmap PaintTitle();        // the title screen

}  // namespace demo
