/*
 * Reads PBX archive directories and finds members in them, keeping one parsed directory per
 * archive file. FindInArchive asks KeptDirectoryOf for the directory of the open descriptor, which
 * matches the file's stat against each kept stamp. When nothing matches, it drops any record for
 * the same device and inode, reads the directory afresh and keeps the result, valid or not.
 * ParseArchiveDirectory rebuilds 64-bit entry starts from the 32-bit end offsets and fills a
 * case-folded name index. FindArchiveEntry and ArchiveEntryReadable then pick the entry and check
 * that its bytes lie inside the file before the descriptor is seeked.
 */
#include "media/archives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "host/byte_reader.h"
#include "host/message_boxes.h"
#include "media/file_stamp.h"
#include "media/resource_names.h"
#include "media/resources.h"

namespace media {

const char kArchiveMagic[12] = "Pandora.box";

namespace {

// The name is cut at its first zero or at 12 bytes, whichever comes first, then case-folded, so a
// 14-byte request matches a stored name equal to its first 12 bytes.
std::string LookupKey(std::string_view name) {
  name = name.substr(0, std::min(name.find('\0'), kArchiveNameSize));
  return FoldNameCase(name);
}

// A kept directory, valid while the file keeps its stamp.
struct KeptArchive {
  FileStamp stamp;
  bool valid = false;  // the directory parsed; an invalid archive holds nothing
  ArchiveDirectory directory;
};

std::vector<KeptArchive> kept_archives;

// A file whose directory fails to parse is kept too, marked invalid, so it is not read again until
// its stamp changes.
const KeptArchive* KeptDirectoryOf(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  for (const KeptArchive& kept : kept_archives)
    if (StillMatches(kept.stamp, info)) return &kept;
  // Removing the older record of the same device and inode keeps at most one record per file.
  std::erase_if(kept_archives, [&](const KeptArchive& kept) {
    return kept.stamp.device == info.st_dev && kept.stamp.inode == info.st_ino;
  });
  KeptArchive fresh;
  fresh.stamp = StampOf(info);
  fresh.valid = ReadArchiveDirectory(fd, fresh.directory);
  kept_archives.push_back(std::move(fresh));
  return &kept_archives.back();
}

// pread leaves the file position alone; a read of zero bytes or an error gives false, and a short
// read carries on at the next offset.
bool ReadFully(int fd, uint8_t* buffer, size_t length, off_t offset) {
  while (length > 0) {
    ssize_t got = pread(fd, buffer, length, offset);
    if (got <= 0) return false;
    buffer += got;
    length -= static_cast<size_t>(got);
    offset += got;
  }
  return true;
}

}  // namespace

namespace {
// The header's data start, or 0 for a header that is not an archive's.
uint32_t ReadArchiveHeader(host::ByteReader& file) {
  const bool magic = file.Expect(kArchiveMagic, sizeof kArchiveMagic);
  const uint32_t data_start = file.U32();
  // A data start below 16 would place data inside the header and is refused as not an archive.
  return file.ok() && magic && data_start >= kArchiveHeaderSize ? data_start : 0;
}
}  // namespace

bool ParseArchiveDirectory(const uint8_t* bytes, size_t length, uint64_t file_size,
                           ArchiveDirectory& directory) {
  directory = ArchiveDirectory{};
  host::ByteReader file(bytes, length);
  const uint32_t data_start = ReadArchiveHeader(file);
  // The directory bytes must all be in the buffer and must not reach past the file's end.
  if (data_start == 0 || data_start > file_size || data_start > length) return false;
  directory.data_start = data_start;
  // A data start of 64 gives (64 - 16) / 16 = 3 entries; a remainder under 16 bytes is ignored.
  size_t count = (data_start - kArchiveHeaderSize) / kArchiveEntrySize;
  directory.entries.reserve(count);
  directory.first_by_name.reserve(count);
  uint32_t previous_end = data_start, high = 0;
  for (size_t i = 0; i < count; ++i) {
    ArchiveEntry entry;
    entry.name = file.Name(kArchiveNameSize);
    const uint32_t end = file.U32();
    // Each start is the previous end plus the wraps counted so far. With ends 0xFFFFFFF0 then
    // 0x10, the second entry starts at 0xFFFFFFF0 with size 0x20, and a third starts at
    // 0x1_00000010.
    entry.start = static_cast<uint64_t>(high) << 32 | previous_end;
    // An end equal to the previous one gives 0, and differences of 2^31 or more turn negative;
    // ArchiveEntryReadable refuses both.
    entry.size = static_cast<int32_t>(end - previous_end);
    // try_emplace keeps the first index for a repeated name, as a top-down walk would.
    directory.first_by_name.try_emplace(LookupKey(entry.name), i);
    directory.entries.push_back(std::move(entry));
    // The wrap is counted after this entry's start is set, so only the entries after it start in
    // the higher part.
    if (end < previous_end) ++high;
    previous_end = end;
  }
  return true;
}

bool ReadArchiveDirectory(int fd, ArchiveDirectory& directory) {
  directory = ArchiveDirectory{};
  struct stat info {};
  uint8_t header[kArchiveHeaderSize];
  // The fixed header is read first to learn how many bytes the directory spans.
  if (fstat(fd, &info) != 0 || !ReadFully(fd, header, sizeof header, 0)) return false;
  host::ByteReader header_reader(header, sizeof header);
  const uint64_t file_size = static_cast<uint64_t>(info.st_size);
  const uint32_t data_start = ReadArchiveHeader(header_reader);
  if (data_start == 0 || data_start > file_size) return false;
  std::vector<uint8_t> bytes;
  // The data start comes from the file and can be close to 4 GiB, so the allocation can fail.
  try {
    bytes.resize(data_start);
  } catch (const std::bad_alloc&) {
    host::ErrorBox("System Error\nOut of archive buffer", true);
    return false;
  }
  if (!ReadFully(fd, bytes.data(), bytes.size(), 0)) return false;
  // The whole front of the file, header included, is parsed so that the header is checked again
  // against the file size.
  return ParseArchiveDirectory(bytes.data(), bytes.size(), file_size, directory);
}

const ArchiveEntry* FindArchiveEntry(const ArchiveDirectory& directory, std::string_view name) {
  auto it = directory.first_by_name.find(LookupKey(name));
  return it == directory.first_by_name.end() ? nullptr : &directory.entries[it->second];
}

bool ArchiveEntryReadable(const ArchiveEntry& entry, uint64_t file_size) {
  // The start is compared first, so file_size - start cannot wrap.
  return entry.size > 0 && entry.start <= file_size &&
         static_cast<uint64_t>(entry.size) <= file_size - entry.start;
}

std::optional<ResourceSpan> FindInArchive(int fd, std::string_view entry_name) {
  const KeptArchive* kept = KeptDirectoryOf(fd);
  if (!kept || !kept->valid) return std::nullopt;
  const ArchiveEntry* entry = FindArchiveEntry(kept->directory, entry_name);
  if (!entry || !ArchiveEntryReadable(*entry, static_cast<uint64_t>(kept->stamp.size))) return std::nullopt;
  // The seek leaves the descriptor ready for a plain read of the entry's bytes.
  if (lseek(fd, static_cast<off_t>(entry->start), SEEK_SET) == -1) return std::nullopt;
  return ResourceSpan{entry->size, entry->start};
}

void ResetArchiveCache() { kept_archives.clear(); }

}  // namespace media
