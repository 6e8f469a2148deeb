// demo_generator GAME_DIR [--png DIR]: draws the demo game's pictures and writes them with its
// place-name file into GAME_DIR; with --png also writes each picture as a PNG file into DIR to
// look at. demo_generator --icon FILE: writes the program's icon as a PNG.
#include <cstdio>
#include <string>

#include "game_files.h"
#include "icon.h"
#include "gfx/png_writer.h"
#include "gfx/startup.h"
#include "makers.h"

namespace {

bool WritePreviews(const demo::GameFiles& files, const std::string& dir, std::string& error) {
  for (const demo::PictureFile& file : files.pictures)
    if (!gfx::WritePng(file.picture, dir + "/" + file.name + ".png")) {
      error = "cannot write " + dir + "/" + file.name + ".png";
      return false;
    }
  return true;
}

bool Generate(const std::string& game_dir, const std::string& preview_dir, std::string& error) {
  demo::GameFiles files;
  demo::MakeBackgrounds(files);
  demo::MakeParts(files);
  demo::MakeFaces(files);
  demo::MakeMessageWindow(files);
  demo::MakeChoices(files);
  demo::MakePlates(files);
  demo::MakePad(files);
  demo::MakePlaceNames(files);
  demo::MakeSoundEffects(files);
  demo::MakeVoices(files);
  demo::MakeMusic(files);
  demo::MakeSystemScreens(files);
  demo::MakeLogo(files);
  demo::MakeCards(files);
  demo::MakeMusicRoom(files);
  demo::MakeStoryStills(files);
  demo::MakeTown(files);
  if (!files.problems.empty()) {
    error = files.problems.front();
    return false;
  }
  return demo::WriteGameFiles(files, game_dir, error) &&
         demo::VerifyGameFiles(files, game_dir, error) && demo::MakeVideo(game_dir, error) &&
         (preview_dir.empty() || WritePreviews(files, preview_dir, error));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icon") {
    std::string error;
    bool ok = gfx::Startup(error) && gfx::WritePng(demo::MakeIcon(), argv[2]);
    gfx::Shutdown();
    if (!ok) std::fprintf(stderr, "demo_generator: cannot write the icon %s %s\n", argv[2], error.c_str());
    return ok ? 0 : 1;
  }
  const bool preview = argc == 4 && std::string(argv[2]) == "--png";
  if (argc != 2 && !preview) {
    std::fprintf(stderr, "usage: demo_generator GAME_DIR [--png DIR] | --icon FILE\n");
    return 1;
  }
  std::string error;
  bool ok = gfx::Startup(error) && Generate(argv[1], preview ? argv[3] : "", error);
  gfx::Shutdown();
  if (!ok) std::fprintf(stderr, "demo_generator: %s\n", error.c_str());
  return ok ? 0 : 1;
}
