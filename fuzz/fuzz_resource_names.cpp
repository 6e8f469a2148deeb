// Arbitrary bytes as a resource name from a script or a data file: a name that is accepted
// never has a part that climbs out of the game's roots or hides a separator.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/resource_names.h"
#include "tip/resource_path.h"

namespace {
bool HasUnpairedSeparator(std::string_view part) {
  for (size_t i = 0; i < part.size(); ++i) {
    const auto c = static_cast<unsigned char>(part[i]);
    if (c == '\\' || c == '/') return true;
    if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && i + 1 < part.size()) {
      const auto trail = static_cast<unsigned char>(part[i + 1]);
      if (trail >= 0x40 && trail != 0x7F) ++i;  // a trail byte: 0x5C there is no separator
    }
  }
  return false;
}

void CheckName(std::string_view name) {
  std::vector<std::string> parts;
  if (!media::SplitResourceName(name, parts)) return;
  if (media::IsAbsoluteName(name) || parts.empty()) __builtin_trap();
  for (const std::string& part : parts)
    if (part.empty() || part == "." || part == ".." || HasUnpairedSeparator(part)) __builtin_trap();
  if (media::FoldNameCase(name).size() != name.size()) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view name(reinterpret_cast<const char*>(data), size);
  CheckName(name);
  CheckName(media::WithDefaultExtension(name, ".BMP"));
  for (int kind = -1; kind <= 8; ++kind) CheckName(tip::ResourcePath(kind, name, ".TIP"));
  return 0;
}
