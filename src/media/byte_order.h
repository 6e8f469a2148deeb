#pragma once
// Little-endian integers written into file images (host::ByteReader reads them).
#include <cstdint>

namespace media {

inline void WriteLe16(uint8_t* p, uint16_t value) {
  p[0] = value & 0xFF;
  p[1] = value >> 8;
}
inline void WriteLe32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = value >> (8 * i) & 0xFF;
}

}  // namespace media
