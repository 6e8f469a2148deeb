/*
 * Builds the header and directory of a PBX archive from member names and sizes, and whole archives
 * in memory from members with their data. BuildArchiveDirectory zero-fills the header and
 * directory, writes the magic and the data start, then checks each member in order and records its
 * running end offset. A set of case-folded names is shared across the checks so that a later
 * duplicate fails. BuildArchiveImage builds the directory from the members' data sizes and appends
 * their data in the same order.
 */
#include "media/archive_writer.h"

#include <cstring>
#include <limits>
#include <unordered_set>

#include "media/archives.h"
#include "media/byte_order.h"
#include "media/resource_names.h"

namespace media {

namespace {

std::string CheckMember(const ArchiveMember& member, std::unordered_set<std::string>& seen) {
  const std::string& name = member.name;
  if (name.empty() || name.size() > kArchiveNameSize)
    return "member name \"" + name + "\" must be 1 to 12 bytes long";
  // The four-character string keeps the zero byte among the rejected characters; a literal
  // converted without its length would stop at that zero.
  if (name.find_first_of(std::string("\\/:\0", 4)) != std::string::npos)
    return "member name \"" + name + "\" must be a bare file name";
  // Names are folded the same way the reader folds them for lookup, so "A.BMP" after "a.bmp" is
  // refused.
  if (!seen.insert(FoldNameCase(name)).second)
    return "member name \"" + name + "\" is already used (names match ignoring case)";
  if (member.size == 0) return "member \"" + name + "\" is empty; empty members cannot be read back";
  // Sizes are read back as a signed 32-bit difference, and anything larger would turn negative and
  // be skipped.
  if (member.size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    return "member \"" + name + "\" is larger than 2 GiB - 1 bytes";
  return {};
}

}  // namespace

bool BuildArchiveDirectory(const std::vector<ArchiveMember>& members, std::vector<uint8_t>& bytes,
                           std::string& error) {
  // With 3 members this is 16 + 3 * 16 = 64, the offset of the first member's data.
  uint64_t data_start = kArchiveHeaderSize + kArchiveEntrySize * static_cast<uint64_t>(members.size());
  if (data_start > std::numeric_limits<uint32_t>::max()) {
    error = "too many members";
    return false;
  }
  std::unordered_set<std::string> seen;
  bytes.assign(data_start, 0);
  std::memcpy(bytes.data(), kArchiveMagic, sizeof kArchiveMagic);
  // The data start sits at offset 12, right after the 12-byte magic.
  WriteLe32(bytes.data() + 12, static_cast<uint32_t>(data_start));
  uint64_t end = data_start;
  for (size_t i = 0; i < members.size(); ++i) {
    error = CheckMember(members[i], seen);
    if (!error.empty()) return false;
    uint8_t* field = bytes.data() + kArchiveHeaderSize + i * kArchiveEntrySize;
    // Names shorter than 12 bytes keep the zero padding from the assign above.
    std::memcpy(field, members[i].name.data(), members[i].name.size());
    // For example, an end of 0x1_00000010 is stored as 0x10.
    end += members[i].size;
    // Only the low 32 bits are stored; readers count the wraps.
    WriteLe32(field + kArchiveNameSize, static_cast<uint32_t>(end));
  }
  return true;
}

bool BuildArchiveImage(const std::vector<ArchiveImageMember>& members, std::vector<uint8_t>& image,
                       std::string& error) {
  std::vector<ArchiveMember> directory;
  for (const ArchiveImageMember& member : members) directory.push_back({member.name, member.data.size()});
  if (!BuildArchiveDirectory(directory, image, error)) return false;
  for (const ArchiveImageMember& member : members)
    image.insert(image.end(), member.data.begin(), member.data.end());
  return true;
}

}  // namespace media
