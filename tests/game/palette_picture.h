/*
 * Builds an uncompressed, bottom-up 8-bit BMP in memory: the 14-byte file header and the 40-byte
 * info header, a table of four bytes per colour, then rows of indexes padded to four bytes;
 * WriteBytes stores the result as a file.
 */
#pragma once
// 8-bit palette BMP file images for tests of palette fades: one colour-table entry per index,
// pixels given by a function of their position.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace gametest {

inline void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// `colours` are 0x00BBGGRR; `index_at` gives each pixel's table index.
inline std::vector<uint8_t> PaletteBmp(int width, int height, const std::vector<uint32_t>& colours,
                                       const std::function<uint8_t(int, int)>& index_at) {
  // Rows are padded to a multiple of four bytes: width 100 stays 100, width 101 becomes 104.
  const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
  // Pixels start after 54 header bytes and the table; one colour gives an offset of 58.
  const uint32_t table = static_cast<uint32_t>(colours.size()) * 4, offset = 54 + table;
  std::vector<uint8_t> out = {'B', 'M'};
  PutLittleEndian(out, offset + stride * static_cast<uint32_t>(height), 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, offset, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, static_cast<uint32_t>(width), 4);
  PutLittleEndian(out, static_cast<uint32_t>(height), 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 8, 2);
  for (int i = 0; i < 4; ++i) PutLittleEndian(out, 0, 4);  // compression, size, resolution
  PutLittleEndian(out, static_cast<uint32_t>(colours.size()), 4);
  PutLittleEndian(out, 0, 4);
  for (uint32_t colour : colours) {
    // Table entries are blue, green, red and a zero byte, so 0x00BBGGRR is written high byte
    // first.
    out.push_back(static_cast<uint8_t>(colour >> 16));
    out.push_back(static_cast<uint8_t>(colour >> 8));
    out.push_back(static_cast<uint8_t>(colour));
    out.push_back(0);
  }
  // Rows are written from the bottom up, as a positive height means; padding bytes are 0 and
  // index_at is never called for them.
  for (int y = height - 1; y >= 0; --y)
    for (uint32_t x = 0; x < stride; ++x)
      out.push_back(x < static_cast<uint32_t>(width) ? index_at(static_cast<int>(x), y) : 0);
  return out;
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace gametest
