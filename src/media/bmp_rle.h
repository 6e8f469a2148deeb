#pragma once
// Run-length coded BMP pixels (RLE8 and RLE4) as palette indexes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/byte_reader.h"

namespace media {

// Decodes into `indexes` (width × height, rows in file order, from the bottom of the picture);
// pixels the codes skip keep index 0 and pixels beyond the picture are dropped. Data that ends
// without the end-of-picture code ends the picture; data that ends inside a code is damaged and
// gives false.
bool DecodeBmpRle(host::ByteReader codes, int bits, int width, int height,
                  std::vector<uint8_t>& indexes);

}  // namespace media
