#include "media/pictures.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "gfx/bitmap.h"
#include "host/byte_reader.h"
#include "media/bmp_reader.h"
#include "media/resources.h"
#include "media/xl24.h"

namespace media {

bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

bool DecodePicture(const uint8_t* data, size_t size, gfx::Bitmap& bitmap) {
  if (host::ByteReader(data, size).Expect(kXl24Magic, sizeof kXl24Magic)) return DecodeXL24(data, size, bitmap);
  return DecodeBmp(data, size, bitmap);
}

namespace {
// The bitmap must be able to hold every picture a file may ask for.
static_assert(kMaxPictureSide <= gfx::Bitmap::kMaxSide && kMaxPicturePixels <= gfx::Bitmap::kMaxPixels);

// Enough for the headers, bit-field masks and the largest colour table.
constexpr int64_t kHeadBytes = 4096;
// The largest picture file: the largest picture at 32 bits per pixel with its headers.
constexpr int64_t kMaxPictureFileBytes = kMaxPicturePixels * 4 + kHeadBytes;

// Reads a picture resource: as far as a BMP's headers say its rows reach (a longer file's tail
// is never read), a whole XL24 file otherwise; larger than any picture can be is refused.
bool ReadPictureFile(std::string_view name, std::vector<uint8_t>& stream) {
  const OpenedResource picture = OpenResource(name, ".BMP");
  if (picture.fd < 0) return false;
  const int64_t size = picture.size;
  bool ok = ReadOpenResource(picture, std::min(size, kHeadBytes), stream);
  if (ok && size > kHeadBytes) {
    const int64_t declared = BmpBytesNeeded(stream.data(), stream.size());
    const int64_t wanted = declared >= 0 ? std::min(declared, size) : size;
    std::vector<uint8_t> rest;
    ok = wanted <= kMaxPictureFileBytes && ReadOpenResource(picture, wanted - static_cast<int64_t>(stream.size()), rest);
    if (ok) stream.insert(stream.end(), rest.begin(), rest.end());
  }
  ::close(picture.fd);
  return ok && !stream.empty();
}
}  // namespace

bool LoadPicture(std::string_view name, gfx::Bitmap& bitmap) {
  std::vector<uint8_t> stream;
  if (!ReadPictureFile(name, stream)) return false;
  if (!DecodePicture(stream.data(), stream.size(), bitmap) || bitmap.empty()) return false;
  return true;
}

}  // namespace media
