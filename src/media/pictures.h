#pragma once
// Loading pictures from resources: XL24 images (first four bytes "XL24") and Windows BMP files.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gfx {
class Bitmap;
}

namespace media {

// The largest picture a file may ask for; larger sizes are damaged data.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{16} << 20;
bool PictureSizeAllowed(int64_t width, int64_t height);

// Reads the resource (default extension ".BMP") and decodes it into `bitmap`. False when the
// resource is missing or does not decode; the bitmap may then be partly changed. A loaded
// picture is never empty: callers that key it take its pixel (0, 0) as the transparent colour.
bool LoadPicture(std::string_view name, gfx::Bitmap& bitmap);

// Decodes a picture file image: XL24 when it begins with "XL24", BMP otherwise.
bool DecodePicture(const uint8_t* data, size_t size, gfx::Bitmap& bitmap);

}  // namespace media
