#pragma once
// PBX archives: a 16-byte header (the magic "Pandora.box" with its zero, then the 32-bit offset
// where the data starts), a directory of 16-byte entries (a 12-byte zero-padded name and the
// 32-bit end offset of the entry's data) and the entries' bytes back to back. End offsets are the
// low 32 bits of 64-bit positions: each time one is smaller than the one before, the high part
// grows by one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace media {

constexpr size_t kArchiveHeaderSize = 16;
constexpr size_t kArchiveEntrySize = 16;
constexpr size_t kArchiveNameSize = 12;
extern const char kArchiveMagic[12];

struct ArchiveEntry {
  std::string name;    // as stored, up to its first zero
  uint64_t start = 0;  // file position of the first byte
  int64_t size = 0;    // end offset minus start as a signed 32-bit value; only sizes above 0 are read
};

struct ArchiveDirectory {
  uint32_t data_start = 0;
  std::vector<ArchiveEntry> entries;  // directory order
  // Folded name (over 12 bytes) to the index of the first entry with that name: the entry a walk
  // of the directory from the top would stop at.
  std::unordered_map<std::string, size_t> first_by_name;
};

// Parses the header and directory at the front of `bytes` (all of them must be there) of an
// archive file of `file_size` bytes. False for a wrong magic or a directory that does not fit.
bool ParseArchiveDirectory(const uint8_t* bytes, size_t length, uint64_t file_size,
                           ArchiveDirectory& directory);

// Reads and parses the directory of an open archive file.
bool ReadArchiveDirectory(int fd, ArchiveDirectory& directory);

// The first entry whose name matches `name` ignoring ASCII case over at most 12 bytes.
const ArchiveEntry* FindArchiveEntry(const ArchiveDirectory& directory, std::string_view name);

// Whether the entry can be read: a positive size and all its bytes inside the file.
bool ArchiveEntryReadable(const ArchiveEntry& entry, uint64_t file_size);

// Where an entry's bytes lie in its archive file.
struct ResourceSpan {
  int64_t size = 0;
  uint64_t start = 0;
};

// Looks `entry_name` up in the open archive `fd` and on success seeks to the entry's first byte
// and gives where its bytes lie. Each archive's directory is read once and kept while the file
// stays the same.
std::optional<ResourceSpan> FindInArchive(int fd, std::string_view entry_name);

void ResetArchiveCache();

}  // namespace media
