// The XL24 decoder on arbitrary images; a decoded picture re-encodes to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "gfx/bitmap.h"
#include "media/xl24.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gfx::Bitmap bitmap;
  if (!media::DecodeXL24(data, size, bitmap)) return 0;
  std::vector<uint8_t> again = media::EncodeXL24(bitmap);
  gfx::Bitmap decoded;
  if (!media::DecodeXL24(again.data(), again.size(), decoded) ||
      std::memcmp(decoded.data(), bitmap.data(), bitmap.byte_size()) != 0)
    __builtin_trap();
  return 0;
}
