#pragma once
// The engine's own data files (flag and settings files) in the game directory.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace media {

// Opens a data file: a path beginning with '/' is a host path used as it is; any other path is
// a relative name under ProgramDir, matched ignoring case (absolute Windows forms and ".." parts
// give -1). Reading opens an existing file read-only; writing creates or truncates it (keeping
// the spelling of an existing file). The descriptor, or -1.
int OpenDataFile(std::string_view path, bool for_reading);

// Replaces the file named as for OpenDataFile with `length` bytes. The bytes go to a temporary
// file in the same directory that is flushed to disk and then renamed over the old file, so a
// crash leaves either the old or the new file whole. Length 0 gives false without touching
// anything.
bool WriteWholeFile(std::string_view path, const uint8_t* data, size_t length);

}  // namespace media
