/*
 * Writes through a ".part" file that is renamed over the target only after every step succeeds.
 */
#include "gfx/file_output.h"

namespace gfx {

bool ReplaceFile(const std::string& path, const std::function<bool(FILE*)>& write) {
  const std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = write(file);
  // The close runs even when the writer failed, so the stream is closed either way.
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace gfx
