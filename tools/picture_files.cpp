#include "picture_files.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/png_writer.h"
#include "media/bmp_reader.h"
#include "media/byte_order.h"
#include "media/pictures.h"
#include "tool_files.h"

namespace tiptool {

namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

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
  if (!png_image_finish_read(&image, nullptr, bitmap.data(), static_cast<png_int_32>(bitmap.stride()),
                             nullptr)) {
    error = image.message;
    return false;
  }
  bitmap.palette().clear();
  bitmap.SetFormat(gfx::PixelFormat::Rgb24);
  return true;
}

std::vector<uint8_t> EncodeBmp24(const gfx::Bitmap& bitmap) {
  constexpr size_t kHeaders = 14 + 40;
  const size_t pixel_bytes = bitmap.stride() * static_cast<size_t>(bitmap.height());
  std::vector<uint8_t> out(kHeaders + pixel_bytes, 0);
  out[0] = 'B', out[1] = 'M';
  media::WriteLe32(out.data() + 2, static_cast<uint32_t>(out.size()));
  media::WriteLe32(out.data() + 10, kHeaders);
  uint8_t* info = out.data() + 14;
  media::WriteLe32(info, 40);
  media::WriteLe32(info + 4, static_cast<uint32_t>(bitmap.width()));
  media::WriteLe32(info + 8, static_cast<uint32_t>(bitmap.height()));
  media::WriteLe16(info + 12, 1);
  media::WriteLe16(info + 14, 24);
  media::WriteLe32(info + 20, static_cast<uint32_t>(pixel_bytes));
  // The bitmap's rows are padded to 4 bytes like a BMP's; BMP rows go from the bottom up.
  for (int y = 0; y < bitmap.height(); ++y)
    std::memcpy(out.data() + kHeaders + (bitmap.height() - 1 - y) * bitmap.stride(), bitmap.row(y),
                bitmap.stride());
  return out;
}

}  // namespace

bool ReadPictureFile(const std::string& path, gfx::Bitmap& bitmap, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) return false;
  bool png = bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
  bool bmp = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
  if (!png && !bmp) {
    error = path + " is neither a BMP nor a PNG file";
    return false;
  }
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
  if (ext == ".bmp") return WriteFileBytes(path, EncodeBmp24(bitmap), error);
  if (ext == ".png") {
    if (gfx::WritePng(bitmap, path)) return true;
    error = "cannot write " + path;
    return false;
  }
  error = "the output name " + path + " must end in .bmp or .png";
  return false;
}

}  // namespace tiptool
