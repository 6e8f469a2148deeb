/*
 * Finds resources by relative name in the program directory, its "ANEW" folder, per-directory .PBX
 * archives and an optional media root, matching case-insensitively through FindFileNoCase. It
 * opens each hit as a descriptor with a size and a start offset. LocateResource leaves
 * ResolvedPath and ArchiveEntryName in state.resources, and OpenResource reads them straight
 * after, so the two calls depend on that order. Reads go in 64 KiB chunks into buffers sized with
 * allocation failures caught.
 */
#include "media/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "host/state.h"
#include "media/archives.h"
#include "media/directory_cache.h"
#include "media/resource_names.h"
#include "media/state.h"

namespace media {

namespace {

constexpr size_t kReadChunk = 65536;

std::string JoinPath(const std::string& root, const std::vector<std::string>& parts) {
  std::string path = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) path += '/';
    path += parts[i];
  }
  return path;
}

// One lookup step: on success ResolvedPath is the real path, otherwise the path as built.
bool TryCandidate(const std::string& root, const std::vector<std::string>& parts) {
  std::string real = FindFileNoCase(root, parts);
  state.resources.ResolvedPath = real.empty() ? JoinPath(root, parts) : real;
  return !real.empty();
}

// The archive named after the name's directory: "GRPH\X.BMP" is held by "GRPH.PBX".
std::vector<std::string> ArchiveParts(const std::vector<std::string>& parts) {
  // SplitResourceName has succeeded, so parts is never empty. "GRPH\X.BMP" gives {"GRPH.PBX"}, and
  // "X.BMP" gives {".PBX"}.
  std::vector<std::string> archive(parts.begin(), parts.end() - 1);
  if (archive.empty()) archive.emplace_back();
  archive.back() += ".PBX";
  return archive;
}

bool MediaRootSearched() { return !host::state.MediaRoot.empty(); }

OpenedResource OpenLoose(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  // Only regular files count; a directory of the same name is refused.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return {};
  }
  return {fd, info.st_size, 0};
}

OpenedResource OpenInArchive(const std::string& path, std::string_view entry_name) {
  if (path.empty()) return {};
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  // On a hit the descriptor stays open, and reads start at the entry's offset within the archive.
  if (std::optional<ResourceSpan> span = FindInArchive(fd, entry_name)) return {fd, span->size, span->start};
  close(fd);
  return {};
}

// Reads `size` bytes in chunks; the count actually read.
int64_t ReadChunks(int fd, uint8_t* target, int64_t size) {
  int64_t count = 0;
  while (count < size) {
    size_t chunk = static_cast<size_t>(std::min<int64_t>(size - count, kReadChunk));
    ssize_t got = read(fd, target + count, chunk);
    // A short read, end of file or error ends the loop; callers compare the count with what they
    // asked for.
    if (got <= 0) break;
    count += got;
  }
  return count;
}

// Sizes the stream for the resource and its extra zero bytes, or (extra below 0) keeps its size
// as long as the resource fits.
bool SizeStream(std::vector<uint8_t>& stream, int64_t size, int extra_bytes) {
  try {
    if (extra_bytes >= 0) {
      // For example, a size of 100 with 2 extra bytes gives 102 bytes, the last two zero.
      stream.resize(static_cast<size_t>(size) + static_cast<size_t>(extra_bytes));
      std::fill(stream.begin() + size, stream.end(), uint8_t{0});
    } else if (static_cast<int64_t>(stream.size()) < size) {
      stream.resize(static_cast<size_t>(size));
    }
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

}  // namespace

int LocateResource(std::string_view name, std::string_view default_ext) {
  std::string full = WithDefaultExtension(name, default_ext);
  std::vector<std::string> parts;
  // Absolute names and names that fail to split are not found, but their full name is still
  // recorded.
  if (IsAbsoluteName(full) || !SplitResourceName(full, parts)) {
    state.resources.ResolvedPath = full;
    return kNotFound;
  }
  // The archive entry is the file part cut to kArchiveNameSize.
  state.resources.ArchiveEntryName = parts.back().substr(0, kArchiveNameSize);
  const std::string& program = host::state.ProgramDir;
  // Search order: ANEW with the file part alone, the full path, the directory's archive, then the
  // media root's loose file and archive.
  if (TryCandidate(program, {"ANEW", parts.back()})) return kLooseProgram;
  if (TryCandidate(program, parts)) return kLooseProgram;
  std::vector<std::string> archive = ArchiveParts(parts);
  if (TryCandidate(program, archive)) return kArchiveProgram;
  if (!MediaRootSearched()) return kNotFound;
  if (TryCandidate(host::state.MediaRoot, parts)) return kLooseMedia;
  if (TryCandidate(host::state.MediaRoot, archive)) return kArchiveMedia;
  return kNotFound;
}

OpenedResource OpenResource(std::string_view name, std::string_view default_ext) {
  int code = LocateResource(name, default_ext);
  if (code == kNotFound) return {};
  // Negative codes are the loose hits; their descriptor starts at offset 0.
  if (code < 0) return OpenLoose(state.resources.ResolvedPath);
  // The override archive is asked first, but only for names whose own archive exists.
  const std::string& entry_name = state.resources.ArchiveEntryName;
  // ANEW.PBX is tried first, under the same entry name.
  OpenedResource opened = OpenInArchive(FindFileNoCase(host::state.ProgramDir, {"ANEW.PBX"}), entry_name);
  return opened.fd >= 0 ? opened : OpenInArchive(state.resources.ResolvedPath, entry_name);
}

bool ReadOpenResource(const OpenedResource& resource, int64_t count, std::vector<uint8_t>& bytes) {
  // Clamped to 0 up to the resource size, so a request past the end reads only what exists.
  count = std::clamp<int64_t>(count, 0, resource.size);
  if (!SizeStream(bytes, count, 0)) return false;
  // The buffer is cut to what was read, so a short read leaves fewer bytes and answers false.
  bytes.resize(static_cast<size_t>(ReadChunks(resource.fd, bytes.data(), count)));
  return static_cast<int64_t>(bytes.size()) == count;
}

bool ReadResource(std::string_view name, std::string_view default_ext, std::vector<uint8_t>& stream,
                  int extra_bytes, bool clear_on_failure, int64_t limit) {
  const OpenedResource opened = OpenResource(name, default_ext);
  bool ok = false;
  if (opened.fd >= 0) {
    const int64_t size = opened.size;
    // The limit is checked before anything is allocated; an empty resource answers false.
    ok = size <= limit && SizeStream(stream, size, extra_bytes) && size > 0 &&
         ReadChunks(opened.fd, stream.data(), size) == size;
    close(opened.fd);
  }
  // Without clear_on_failure, a failed read can leave the stream resized or partly filled.
  if (!ok && clear_on_failure) stream.clear();
  return ok;
}

bool FileExistsQuiet(std::string_view name, bool under_program_dir) {
  if (!under_program_dir) {
    struct stat info {};
    // Outside the program directory, the name is a host path and is used as it stands.
    return stat(std::string(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }
  std::vector<std::string> parts;
  return SplitResourceName(name, parts) && !FindFileNoCase(host::state.ProgramDir, parts).empty();
}

void ResetResourceCaches() {
  ResetDirectoryCache();
  ResetArchiveCache();
}

void ResourcesStartup() {
  // Startup resets all of the media state; shutdown resets only the resource part.
  state.Reset();
  ResetResourceCaches();
}

void ResourcesShutdown() {
  state.resources = ResourceState{};
  ResetResourceCaches();
}

}  // namespace media
