// tiptool pbx: listing, extracting and packing PBX archives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "media/archive_writer.h"
#include "media/archives.h"
#include "tool_files.h"

namespace tiptool {

namespace {

const char kUsage[] =
    "Usage: tiptool pbx list ARCHIVE\n"
    "       tiptool pbx extract ARCHIVE [-o DIR] [NAME...]\n"
    "       tiptool pbx pack ARCHIVE FILE...\n"
    "\n"
    "list     prints each member's name, size and offset in directory order, and marks members\n"
    "         the engine cannot read (a later member with an earlier member's name, names\n"
    "         compared ignoring case; an empty member; one past the end of the file).\n"
    "extract  writes the members the engine reads (all, or the NAMEs given, matched ignoring\n"
    "         case) as files in DIR (default: the current directory).\n"
    "pack     writes ARCHIVE holding the FILEs in the given order, each under its file name\n"
    "         (at most 12 bytes, such as BACK01.BMP).\n";

// Members are copied in 1 MiB pieces, so a 3 MiB member takes three reads.
constexpr size_t kCopyChunk = 1 << 20;

// An open archive and its directory.
struct OpenArchive {
  // Owns the descriptor and closes it in the destructor, so every early return in List and Extract
  // releases it.
  int fd = -1;
  uint64_t size = 0;
  media::ArchiveDirectory directory;
  ~OpenArchive() {
    if (fd >= 0) close(fd);
  }
};

// The size from fstat is kept so ArchiveEntryReadable can judge members that run past the end of
// the file. When open itself fails, errno comes from open.
bool OpenForReading(const std::string& path, OpenArchive& archive, std::string& error) {
  archive.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (archive.fd < 0 || fstat(archive.fd, &info) != 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  archive.size = static_cast<uint64_t>(info.st_size);
  if (!media::ReadArchiveDirectory(archive.fd, archive.directory)) {
    error = path + " is not a PBX archive or its directory is damaged";
    return false;
  }
  return true;
}

// An entry counts only when looking up its own name lands on it. A later entry whose name matches
// an earlier one resolves to the earlier one and so is hidden.
bool IsFirstOfItsName(const media::ArchiveDirectory& directory, size_t index) {
  return media::FindArchiveEntry(directory, directory.entries[index].name) == &directory.entries[index];
}

int List(const Args& args) {
  if (args.size() != 1) return Fail("pbx list takes one archive");
  OpenArchive archive;
  std::string error;
  if (!OpenForReading(args[0], archive, error)) return Fail(error);
  const auto& entries = archive.directory.entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Hidden is checked before readable, so a hidden member that is also damaged shows only as
    // hidden.
    const char* note = !IsFirstOfItsName(archive.directory, i) ? "  (hidden by an earlier member)"
                       : !media::ArchiveEntryReadable(entries[i], archive.size) ? "  (unreadable)"
                                                                                : "";
    std::printf("%-12s %12lld %14llu%s\n", entries[i].name.c_str(),
                static_cast<long long>(entries[i].size),
                static_cast<unsigned long long>(entries[i].start), note);
  }
  return 0;
}

bool CopyOut(const OpenArchive& archive, const media::ArchiveEntry& entry, const std::string& path,
             std::string& error) {
  // The output goes through PendingFile and becomes the named file only on Commit, so an early
  // return leaves no partial file under that name.
  PendingFile out(path);
  if (!out.Open(error)) return false;
  std::vector<uint8_t> buffer(kCopyChunk);
  uint64_t done = 0, size = static_cast<uint64_t>(entry.size);
  // Each pread reads at start + done, so a short read just continues from where it stopped. A
  // return of 0 (end of file) or less (error) ends the copy with a failure.
  while (done < size) {
    size_t want = static_cast<size_t>(std::min<uint64_t>(kCopyChunk, size - done));
    ssize_t got = pread(archive.fd, buffer.data(), want, static_cast<off_t>(entry.start + done));
    if (got <= 0) {
      error = "cannot read member " + entry.name;
      return false;
    }
    if (!out.Write(buffer.data(), static_cast<size_t>(got), error)) return false;
    done += static_cast<uint64_t>(got);
  }
  return out.Commit(error);
}

// A member name is written as a file only when it cannot point anywhere else.
bool SafeFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// -o may appear anywhere and the last one wins. The first other word is the archive and the rest
// are member names.
int Extract(const Args& args) {
  std::string dir = ".", archive_path;
  std::vector<std::string> names;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o") {
      if (++i == args.size()) return Fail("-o needs a directory");
      dir = args[i];
    } else if (archive_path.empty()) {
      archive_path = args[i];
    } else {
      names.push_back(args[i]);
    }
  }
  if (archive_path.empty()) return Fail("pbx extract needs an archive");
  OpenArchive archive;
  std::string error;
  if (!OpenForReading(archive_path, archive, error)) return Fail(error);
  std::vector<const media::ArchiveEntry*> chosen;
  // Every name is looked up before any file is written, so a single unknown name fails the command
  // with nothing extracted.
  for (const std::string& name : names) {
    const media::ArchiveEntry* entry = media::FindArchiveEntry(archive.directory, name);
    if (!entry) return Fail("the archive has no member " + name);
    chosen.push_back(entry);
  }
  if (names.empty())
    for (size_t i = 0; i < archive.directory.entries.size(); ++i)
      if (IsFirstOfItsName(archive.directory, i)) chosen.push_back(&archive.directory.entries[i]);
  int status = 0;
  // Each failure reports and sets status to 1 but does not stop the loop, so the other members are
  // still written.
  for (const media::ArchiveEntry* entry : chosen) {
    if (!SafeFileName(entry->name)) {
      status = Fail("member name \"" + entry->name + "\" is not a plain file name; skipped");
    } else if (!media::ArchiveEntryReadable(*entry, archive.size)) {
      status = Fail("member " + entry->name + " is damaged (empty or past the end); skipped");
    } else if (!CopyOut(archive, *entry, dir + "/" + entry->name, error)) {
      status = Fail(error);
    }
  }
  return status;
}

// When there is no slash, rfind gives npos and npos + 1 wraps to 0, so the whole string is kept.
// For example, "src/B.BMP" becomes "B.BMP".
std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The bytes copied are compared with the size taken earlier from stat, because the directory
// already records that size. A file that grew, shrank or stopped reading early makes the archive
// fail rather than disagree with its directory.
bool CopyIn(const std::string& path, uint64_t size, PendingFile& out, std::string& error) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  std::vector<uint8_t> buffer(kCopyChunk);
  uint64_t done = 0;
  size_t got;
  bool ok = true;
  while (ok && (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
    ok = out.Write(buffer.data(), got, error);
    done += got;
  }
  std::fclose(in);
  if (ok && done != size) {
    error = path + " changed while it was packed";
    ok = false;
  }
  return ok;
}

// Every file is checked with stat and the directory is built before the output is opened. Bad
// names, empty files and duplicates are refused by BuildArchiveDirectory, so those errors create
// nothing.
int Pack(const Args& args) {
  if (args.size() < 2) return Fail("pbx pack takes an archive and at least one file");
  std::vector<media::ArchiveMember> members;
  for (size_t i = 1; i < args.size(); ++i) {
    struct stat info {};
    if (stat(args[i].c_str(), &info) != 0 || !S_ISREG(info.st_mode))
      return Fail(args[i] + " is not a readable file");
    members.push_back({BaseName(args[i]), static_cast<uint64_t>(info.st_size)});
  }
  std::vector<uint8_t> directory;
  std::string error;
  if (!media::BuildArchiveDirectory(members, directory, error)) return Fail(error);
  PendingFile out(args[0]);
  if (!out.Open(error) || !out.Write(directory.data(), directory.size(), error)) return Fail(error);
  for (size_t i = 1; i < args.size(); ++i)
    if (!CopyIn(args[i], members[i - 1].size, out, error)) return Fail(error);
  if (!out.Commit(error)) return Fail(error);
  return 0;
}

}  // namespace

int RunPbx(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.empty()) return Fail("pbx needs a command: list, extract or pack; try tiptool pbx --help");
  // The command word is dropped, so each command sees only its own arguments.
  Args rest(args.begin() + 1, args.end());
  if (args[0] == "list") return List(rest);
  if (args[0] == "extract") return Extract(rest);
  if (args[0] == "pack") return Pack(rest);
  return Fail("unknown pbx command \"" + args[0] + "\"; try tiptool pbx --help");
}

}  // namespace tiptool
