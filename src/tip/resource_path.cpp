/*
 * Builds a relative resource path from a kind's directory prefix, the name and the extension,
 * appended unchanged.
 */
#include "tip/resource_path.h"

namespace tip {

std::string ResourcePath(int kind, std::string_view name, std::string_view extension) {
  static constexpr const char* kPrefixes[] = {"WAVE\\", "WAVS\\", "PCMS\\", "DATA\\", "GRPH\\"};
  std::string path;
  // A negative kind gets no prefix; kinds 5 and above all get DATA\.
  if (kind >= 0) path = kind < 5 ? kPrefixes[kind] : "DATA\\";
  path.append(name);
  path.append(extension);
  return path;
}

}  // namespace tip
