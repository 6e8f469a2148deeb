/*
 * Saves the window as a PNG in the user's pictures directory, named from the local time. The
 * picture is the port's capture when it gives one, otherwise the host's window picture. Both
 * outcomes are logged to the debug sink, and a failure gives an empty path.
 */
#include "app/screenshot.h"

#include <sys/stat.h>

#include <cstdlib>

#include "gfx/bitmap.h"
#include "gfx/png_writer.h"
#include "host/debug_sink.h"
#include "host/port.h"
#include "host/window.h"

namespace app {

std::string PicturesDirectory() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (pictures && *pictures) return pictures;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/Pictures";
  return {};
}

std::string ScreenshotName(const std::tm& local) {
  char name[64];
  std::strftime(name, sizeof name, "tipengine-%Y-%m-%d-%H%M%S.png", &local);
  return name;
}

std::string TakeScreenshot() {
  std::string dir = PicturesDirectory();
  if (dir.empty()) return {};
  ::mkdir(dir.c_str(), 0755);
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  std::string path = dir + "/" + ScreenshotName(local);
  gfx::Bitmap captured;
  // A failed capture, or a missing window picture, falls through to the failure branch below.
  const gfx::Bitmap* picture = host::port().CaptureWindow(captured) ? &captured : host::WindowPicture();
  if (!picture || !gfx::WritePng(*picture, path)) {
    host::DebugAppend("screenshot could not be written: " + path);
    return {};
  }
  host::DebugAppend("screenshot: " + path);
  return path;
}

}  // namespace app
