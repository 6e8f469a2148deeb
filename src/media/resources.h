#pragma once
// Resource lookup: loose files under the game directory and its override directory ANEW\, PBX
// archives named after the resource directories, and the same under the media root.
// Names are relative, with backslashes ("DATA\MAIN.TIP"); directory and file names on disk are
// matched without regard to ASCII case.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace media {

// Location codes of LocateResource.
constexpr int kLooseProgram = -1, kArchiveProgram = 1, kLooseMedia = -2, kArchiveMedia = 2,
              kNotFound = 0;

int LocateResource(std::string_view name, std::string_view default_ext = {});

// Reads a whole resource into `stream`, followed by `extra_bytes` zero bytes. On failure the
// stream is emptied when `clear_on_failure` is set and left alone otherwise.
bool ReadResource(std::string_view name, std::string_view default_ext, std::vector<uint8_t>& stream,
                  int extra_bytes, bool clear_on_failure);

}  // namespace media
