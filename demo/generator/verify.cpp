/*
 * Checks that the generated game files read back through the engine's resource layer. Pictures
 * must be found in the place they were put, must load, and must match the drawn pixels; texts must
 * read back byte for byte. VerifyGameFiles points host::state.ProgramDir at the game directory and
 * starts the resources. It then runs the checks, keeps the first error message, shuts the
 * resources down and restores the earlier program directory.
 */
#include <cstring>

#include "game_files.h"
#include "host/state.h"
#include "media/pictures.h"
#include "media/resources.h"

namespace demo {

namespace {

bool SamePixels(const gfx::Bitmap& a, const gfx::Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width()) * 3) != 0) return false;
  return true;
}

std::string CheckPicture(const PictureFile& file) {
  const std::string name = file.directory + "\\" + file.name;
  const int found = media::LocateResource(name, ".BMP");
  const int expected = file.place == Place::Archive ? media::kArchiveProgram : media::kLooseProgram;
  // The place reported must match where the file was written: kArchiveProgram for Place::Archive,
  // kLooseProgram otherwise.
  if (found != expected) return name + " is not found where it was put";
  gfx::Bitmap loaded;
  if (!media::LoadPicture(name, loaded)) return name + " does not load";
  if (!SamePixels(loaded, file.picture)) return name + " does not read back as drawn";
  return {};
}

std::string CheckText(const TextFile& file) {
  const std::string name = file.directory + "\\" + file.name;
  std::vector<uint8_t> bytes;
  if (!media::ReadResource(name, {}, bytes, 0, true) ||
      std::string(bytes.begin(), bytes.end()) != file.bytes)
    return name + " does not read back as written";
  return {};
}

}  // namespace

bool VerifyGameFiles(const GameFiles& files, const std::string& game_dir, std::string& error) {
  const std::string saved_dir = host::state.ProgramDir;
  // A missing trailing slash is added, so "games/demo" becomes "games/demo/".
  host::state.ProgramDir = game_dir.ends_with('/') ? game_dir : game_dir + "/";
  media::ResourcesStartup();
  error.clear();
  for (const PictureFile& file : files.pictures)
    if (error.empty()) error = CheckPicture(file);
  for (const TextFile& file : files.texts)
    if (error.empty()) error = CheckText(file);
  media::ResourcesShutdown();
  host::state.ProgramDir = saved_dir;
  return error.empty();
}

}  // namespace demo
