/*
 * Builds each test's temporary tree, with game/ as the program directory and cd/ as an optional
 * media root, and brackets the resource system around it. SetUp resets the shared host state, sets
 * the directory paths and only then starts resources. TearDown shuts resources down before
 * resetting the state. The Put helpers write files below the base, creating parent directories as
 * needed.
 */
#include "game_dir_fixture.h"

#include <fstream>

#include "host/state.h"
#include "media/resources.h"

namespace media_test {

void GameDirTest::SetUp() {
  base_ = scratch_.path();
  std::filesystem::create_directories(base_ / "game");
  std::filesystem::create_directories(base_ / "cd");
  // Reset first, so the paths set next are not cleared.
  host::state.Reset();
  UseMediaRoot(false);
  media::ResourcesStartup();
}

void GameDirTest::TearDown() {
  media::ResourcesShutdown();
  host::state.Reset();
}

void GameDirTest::UseMediaRoot(bool use) {
  host::state.ProgramDir = (base_ / "game").string() + "/";
  // An empty string stands for no media root.
  host::state.MediaRoot = use ? (base_ / "cd").string() + "/" : "";
}

void GameDirTest::Put(const std::string& relative, const std::vector<uint8_t>& bytes) {
  std::filesystem::path path = base_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void GameDirTest::PutText(const std::string& relative, const std::string& text) {
  Put(relative, Bytes(text));
}

void GameDirTest::PutArchive(const std::string& relative,
                             const std::vector<media::ArchiveImageMember>& members) {
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(media::BuildArchiveImage(members, image, error)) << error;
  Put(relative, image);
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace media_test
