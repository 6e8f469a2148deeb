#pragma once
// Building RIFF images for loader tests.
#include <cstdint>
#include <string>
#include <vector>

#include "media/byte_order.h"

namespace media_test {

inline void AppendLe32(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t bytes[4];
  media::WriteLe32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

// A chunk with its id, size (the data's unless `declared` is given) and even padding.
inline std::vector<uint8_t> Chunk(const std::string& id, const std::vector<uint8_t>& data,
                                  int64_t declared = -1) {
  std::vector<uint8_t> out(id.begin(), id.end());
  AppendLe32(out, static_cast<uint32_t>(declared >= 0 ? declared : static_cast<int64_t>(data.size())));
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() % 2) out.push_back(0);
  return out;
}

inline std::vector<uint8_t> Riff(const std::string& form, const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> body(form.begin(), form.end());
  for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

inline std::vector<uint8_t> Words(const std::vector<uint32_t>& words) {
  std::vector<uint8_t> out;
  for (uint32_t w : words) AppendLe32(out, w);
  return out;
}

}  // namespace media_test
