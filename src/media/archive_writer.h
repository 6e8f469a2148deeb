#pragma once
// Writing PBX archives that the engine reads: members are stored in the given order.
#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct ArchiveMember {
  std::string name;   // bare file name, at most 12 bytes
  uint64_t size = 0;  // bytes of the member's data
};

// The header and directory for `members`. False with a message in `error` for a member the
// engine could not find again: an empty, overlong or separator-holding name, a name that an
// earlier member already answers to (names match ignoring case), an empty member, or one larger
// than 2 GiB - 1 bytes.
bool BuildArchiveDirectory(const std::vector<ArchiveMember>& members, std::vector<uint8_t>& bytes,
                           std::string& error);

struct ArchiveImageMember {
  std::string name;
  std::vector<uint8_t> data;
};

// A whole archive in memory (tests and small archives).
bool BuildArchiveImage(const std::vector<ArchiveImageMember>& members, std::vector<uint8_t>& image,
                       std::string& error);

}  // namespace media
