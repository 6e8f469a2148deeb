#include "media/pictures.h"

#include <cstring>
#include <vector>

#include "gfx/bitmap.h"
#include "media/bmp_reader.h"
#include "media/resources.h"
#include "media/xl24.h"

namespace media {

uint32_t LastTopLeftColour = 0;

bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

bool DecodePicture(const uint8_t* data, size_t size, gfx::Bitmap& bitmap) {
  if (size >= 4 && std::memcmp(data, kXl24Magic, 4) == 0) return DecodeXL24(data, size, bitmap);
  return DecodeBmp(data, size, bitmap);
}

bool LoadPicture(std::string_view name, gfx::Bitmap& bitmap) {
  std::vector<uint8_t> stream;
  if (!ReadResource(name, ".BMP", stream, 0, true)) return false;
  if (!DecodePicture(stream.data(), stream.size(), bitmap) || bitmap.empty()) return false;
  LastTopLeftColour = bitmap.pixel(0, 0);
  return true;
}

}  // namespace media
