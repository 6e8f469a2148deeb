#pragma once
// The files the generator makes, collected first and then written: pictures as 24-bit BMP,
// 8-bit palette BMP or XL24 (all named .BMP; the engine tells the forms apart by their first
// bytes), loose in their resource directory or packed into the directory's PBX archive, and
// text files in Shift-JIS.
#include <string>
#include <vector>

#include "gfx/bitmap.h"

namespace demo {

enum class Storage { Bmp24, Bmp8, Xl24 };
enum class Place { Loose, Archive };

struct PictureFile {
  std::string directory;  // "GRPH" or "DATA"
  std::string name;       // upper case, without the extension
  Storage storage = Storage::Bmp24;
  Place place = Place::Loose;
  gfx::Bitmap picture;  // what the engine reads back (after colour reduction for Bmp8)
};

struct TextFile {
  std::string directory;
  std::string name;  // with its extension
  std::string bytes;
};

// Sounds and music: file images written as they are, loose or into the directory's archive.
struct DataFile {
  std::string directory;  // "WAVE", "WAVS", "PCMS" or "DATA"
  std::string name;       // with its extension
  std::vector<uint8_t> bytes;
  Place place = Place::Loose;
};

struct GameFiles {
  std::vector<PictureFile> pictures;
  std::vector<TextFile> texts;
  std::vector<DataFile> data;
  std::vector<std::string> problems;  // layout checks the makers found failing
};

void AddPicture(GameFiles& files, std::string directory, std::string name, gfx::Bitmap picture,
                Storage storage, Place place = Place::Loose);

void AddData(GameFiles& files, std::string directory, std::string name, std::vector<uint8_t> bytes,
             Place place = Place::Loose);

// Writes every file under `game_dir` (each file complete or not at all). GRPH\ and GRPH.PBX
// are made anew so that no picture of an earlier run shadows an archived one.
bool WriteGameFiles(GameFiles& files, const std::string& game_dir, std::string& error);

// Reads every picture back through the engine's resource lookup and picture loader and checks
// that each comes from where it was put and shows exactly the pixels drawn.
bool VerifyGameFiles(const GameFiles& files, const std::string& game_dir, std::string& error);

}  // namespace demo
