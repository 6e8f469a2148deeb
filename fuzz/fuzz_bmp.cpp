// The BMP reader on arbitrary files.
#include <cstddef>
#include <cstdint>

#include "gfx/bitmap.h"
#include "media/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gfx::Bitmap bitmap;
  if (media::DecodeBmp(data, size, bitmap) && bitmap.empty()) __builtin_trap();
  return 0;
}
