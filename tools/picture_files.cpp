/*
 * Reads a BMP or PNG file into a 24-bit bitmap and writes a bitmap back out as BMP or PNG. Reading
 * loads the whole file through ReadFileBytes, tells the format by its leading bytes, and passes
 * the bytes to libpng's simplified API or to the engine's BMP decoder. Writing picks the writer
 * from the lowercased extension. Every failure comes back as text that names the path.
 */
#include "picture_files.h"

#include <png.h>

#include <vector>

#include "gfx/bitmap.h"
#include "gfx/bmp_writer.h"
#include "gfx/png_writer.h"
#include "host/byte_reader.h"
#include "media/bmp_reader.h"
#include "media/pictures.h"
#include "tool_files.h"

namespace tiptool {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1A\n";

// The size is checked on the header alone, before the bitmap is resized, so an oversized picture
// is refused without allocating its pixels.
bool DecodePng(const std::vector<uint8_t>& bytes, gfx::Bitmap& bitmap, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    return false;
  }
  if (!media::PictureSizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    error = "the picture is too large";
    return false;
  }
  image.format = PNG_FORMAT_BGR;
  // Transparent pixels are composed onto the black of the fresh bitmap.
  bitmap.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
  // The bitmap's own stride is passed, so padded rows are filled correctly.
  if (!png_image_finish_read(&image, nullptr, bitmap.data(), static_cast<png_int_32>(bitmap.stride()),
                             nullptr)) {
    error = image.message;
    return false;
  }
  // A palette left from an earlier indexed picture would not match the pixels that were just
  // written.
  bitmap.palette().clear();
  bitmap.SetFormat(gfx::PixelFormat::Rgb24);
  return true;
}

}  // namespace

bool ReadPictureFile(const std::string& path, gfx::Bitmap& bitmap, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  // The -1 leaves the string's closing NUL out of the comparison. Each ByteReader is new, so both
  // tests look at the start of the file.
  const bool png = host::ByteReader(bytes).Expect(kPngSignature, sizeof kPngSignature - 1);
  const bool bmp = host::ByteReader(bytes).Expect("BM", 2);
  if (!png && !bmp) {
    error = path + " is neither a BMP nor a PNG file";
    return false;
  }
  // Only one of `png` and `bmp` can hold, because their first bytes differ.
  if (png && !DecodePng(bytes, bitmap, error)) {
    error = path + ": " + error;
    return false;
  }
  if (bmp && !media::DecodeBmp(bytes.data(), bytes.size(), bitmap)) {
    error = path + " is a damaged or unsupported BMP file";
    return false;
  }
  return true;
}

bool WritePictureFile(const std::string& path, const gfx::Bitmap& bitmap, std::string& error) {
  std::string ext = LowerExtension(path);
  if (ext != ".bmp" && ext != ".png") {
    error = "the output name " + path + " must end in .bmp or .png";
    return false;
  }
  // The extension is already known to be one of the two, so the other branch of the ternary
  // selects the PNG writer.
  if (ext == ".bmp" ? gfx::WriteBmp(bitmap, path) : gfx::WritePng(bitmap, path)) return true;
  error = "cannot write " + path;
  return false;
}

}  // namespace tiptool
