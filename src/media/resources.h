#pragma once
// Resource lookup: loose files under the game directory and its override directory ANEW\, PBX
// archives named after the resource directories, and the same under the media root.
// Names are relative, with backslashes ("DATA\MAIN.TIP"); directory and file names on disk are
// matched without regard to ASCII case. Names cannot leave the game directory or the media root:
// absolute names and ".." parts are not found.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace media {

// Location codes of LocateResource.
constexpr int kLooseProgram = -1, kArchiveProgram = 1, kLooseMedia = -2, kArchiveMedia = 2,
              kNotFound = 0;

// What the last lookup found.
struct ResourceState {
  std::string ResolvedPath;      // the file or archive found, or the last candidate tried
  std::string ArchiveEntryName;  // file-name part of the last name, at most 12 bytes
};

// An opened resource: the descriptor positioned at its first byte (-1 when not found), its size
// in bytes and where those bytes begin in the file.
struct OpenedResource {
  int fd = -1;
  int64_t size = 0;
  uint64_t start = 0;
};

int LocateResource(std::string_view name, std::string_view default_ext = {});

// Opens the resource positioned at its first byte; the caller reads at most its size in bytes
// and closes the descriptor.
OpenedResource OpenResource(std::string_view name, std::string_view default_ext = {});

// Reads a whole resource into `stream`, followed by `extra_bytes` zero bytes. On failure the
// stream is emptied when `clear_on_failure` is set and left alone otherwise.
// A resource larger than `limit` bytes is refused as damaged data: nothing the engine reads
// comes near it, and reading it whole would take the memory of the machine.
constexpr int64_t kMaxResourceBytes = int64_t{64} << 20;
bool ReadResource(std::string_view name, std::string_view default_ext, std::vector<uint8_t>& stream,
                  int extra_bytes, bool clear_on_failure, int64_t limit = kMaxResourceBytes);
// Reads at most `count` bytes of an open resource, no further than its end, into `bytes`.
bool ReadOpenResource(const OpenedResource& resource, int64_t count, std::vector<uint8_t>& bytes);

// Whether a regular file exists: `name` relative to the game directory (matched ignoring case)
// when `under_program_dir` is set, a host path otherwise.
bool FileExistsQuiet(std::string_view name, bool under_program_dir);

// Forgets the kept directory listings and archive directories (tests, switching games).
void ResetResourceCaches();
// The first media start-up: the whole media state (state.h) afresh and the caches cleared.
void ResourcesStartup();
// Clears the lookup state and the caches.
void ResourcesShutdown();

}  // namespace media
