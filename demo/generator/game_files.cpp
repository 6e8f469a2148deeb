/*
 * Gathers the generator's files in GameFiles through AddPicture and AddData, then writes them in a
 * fixed order. WriteGameFiles first clears the old GRPH output and makes the directories. It then
 * writes loose pictures and loose data at once while gathering archive members per directory,
 * builds one PBX per directory, and writes text files last. Encode turns a picture into its file
 * image; for Bmp8 it also replaces file.picture with the reduced picture. The first failing write
 * stops the run and leaves its message in `error`.
 */
#include "game_files.h"

#include <filesystem>
#include <map>
#include <span>

#include "colour_reduction.h"
#include "gfx/bmp_writer.h"
#include "host/file_writer.h"
#include "media/archive_writer.h"
#include "media/xl24.h"
#include "palette_bmp.h"

namespace demo {

namespace {

namespace fs = std::filesystem;

bool WriteBytes(const fs::path& path, const void* data, size_t size) {
  std::string error;
  // The writer's own message is dropped; callers build theirs from the path.
  return host::WriteFileAtomically(path.string(), std::span(static_cast<const uint8_t*>(data), size), error);
}

// The file image of a picture; a palette picture's pixels become the reduced ones.
std::vector<uint8_t> Encode(PictureFile& file) {
  switch (file.storage) {
    case Storage::Xl24:
      return media::EncodeXL24(file.picture);
    case Storage::Bmp8: {
      const PalettePicture reduced = ReduceColours(file.picture);
      // Storing the expanded picture makes file.picture hold exactly the colours the 8-bit file
      // carries.
      file.picture = Expand(reduced);
      return EncodePaletteBmp(reduced);
    }
    case Storage::Bmp24:
      break;
  }
  // Bmp24 leaves the switch and is encoded as plain 24-bit BMP.
  return gfx::EncodeBmp(file.picture);
}

bool WriteLoosePicture(PictureFile& file, const fs::path& path) {
  // Loose Bmp24 pictures go straight through the BMP writer; every other form is encoded first and
  // written as bytes.
  if (file.storage == Storage::Bmp24) return gfx::WriteBmp(file.picture, path.string());
  const std::vector<uint8_t> image = Encode(file);
  return WriteBytes(path, image.data(), image.size());
}

bool MakeDirectories(const fs::path& game_dir, const GameFiles& files) {
  std::error_code failed;
  // Removal comes before creation, since GRPH is made again below when any loose picture lives
  // there.
  fs::remove_all(game_dir / "GRPH", failed);
  fs::remove(game_dir / "GRPH.PBX", failed);
  for (const PictureFile& file : files.pictures)
    if (file.place == Place::Loose) fs::create_directories(game_dir / file.directory, failed);
  // Text files have no Place; they are always loose.
  for (const TextFile& file : files.texts)
    fs::create_directories(game_dir / file.directory, failed);
  for (const DataFile& file : files.data)
    if (file.place == Place::Loose) fs::create_directories(game_dir / file.directory, failed);
  return !failed;
}

}  // namespace

void AddData(GameFiles& files, std::string directory, std::string name, std::vector<uint8_t> bytes,
             Place place) {
  files.data.push_back(DataFile{std::move(directory), std::move(name), std::move(bytes), place});
}

void AddPicture(GameFiles& files, std::string directory, std::string name, gfx::Bitmap picture,
                Storage storage, Place place) {
  files.pictures.push_back(
      PictureFile{std::move(directory), std::move(name), storage, place, std::move(picture)});
}

bool WriteGameFiles(GameFiles& files, const std::string& game_dir, std::string& error) {
  const fs::path root(game_dir);
  if (!MakeDirectories(root, files)) {
    error = "cannot make the directories under " + game_dir;
    return false;
  }
  // The map is keyed by directory, so each directory gets one archive and archives are written in
  // directory-name order.
  std::map<std::string, std::vector<media::ArchiveImageMember>> archives;
  for (PictureFile& file : files.pictures) {
    // Every picture gets the .BMP extension, whatever its storage; names already lack an
    // extension.
    const std::string file_name = file.name + ".BMP";
    if (file.place == Place::Archive) {
      // Archived pictures are encoded here too, so Bmp8 ones also get their reduced picture stored
      // back.
      archives[file.directory].push_back({file_name, Encode(file)});
    } else if (!WriteLoosePicture(file, root / file.directory / file_name)) {
      error = "cannot write " + file.directory + "/" + file_name;
      return false;
    }
  }
  for (const DataFile& file : files.data) {
    if (file.place == Place::Archive) {
      archives[file.directory].push_back({file.name, file.bytes});
    } else if (!WriteBytes(root / file.directory / file.name, file.bytes.data(), file.bytes.size())) {
      error = "cannot write " + file.directory + "/" + file.name;
      return false;
    }
  }
  // Archives are built only after every member is gathered; a failed loose write has already
  // returned, so no archive is written in that case.
  for (const auto& [directory, members] : archives) {
    std::vector<uint8_t> image;
    if (!media::BuildArchiveImage(members, image, error) ||
        !WriteBytes(root / (directory + ".PBX"), image.data(), image.size())) {
      error = "cannot write " + directory + ".PBX: " + error;
      return false;
    }
  }
  // Text files come last, so a failure here leaves pictures, data and archives already written.
  for (const TextFile& file : files.texts)
    if (!WriteBytes(root / file.directory / file.name, file.bytes.data(), file.bytes.size())) {
      error = "cannot write " + file.directory + "/" + file.name;
      return false;
    }
  return true;
}

}  // namespace demo
