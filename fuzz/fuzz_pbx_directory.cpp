// The PBX directory reader on arbitrary archive images, with lookups of the names it holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "media/archives.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  media::ArchiveDirectory directory;
  if (!media::ParseArchiveDirectory(data, size, size, directory)) return 0;
  for (const media::ArchiveEntry& entry : directory.entries) {
    const media::ArchiveEntry* found = media::FindArchiveEntry(directory, entry.name);
    if (!found || found > &entry) __builtin_trap();  // the first entry of a name always answers
    if (media::ArchiveEntryReadable(*found, size)) {
      volatile uint8_t last = data[found->start + static_cast<uint64_t>(found->size) - 1];
      (void)last;
    }
  }
  media::FindArchiveEntry(directory, std::string(reinterpret_cast<const char*>(data), size < 12 ? size : 12));
  return 0;
}
