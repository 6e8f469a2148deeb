#pragma once
// The screenshot key: the window's picture as a PNG named after the date and time, in the
// user's pictures directory.
#include <ctime>
#include <string>

namespace app {

// $XDG_PICTURES_DIR, else ~/Pictures (empty when neither can be found).
std::string PicturesDirectory();
// "tipengine-2026-12-15-071503.png" for that local time.
std::string ScreenshotName(const std::tm& local);
// Writes the picture; says where on the debug console. Answers the path, empty on failure.
std::string TakeScreenshot();

}  // namespace app
