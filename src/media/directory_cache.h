#pragma once
// Finding files on a case-sensitive file system by names compared without regard to ASCII case.
// Each directory is listed once and its listing kept; a listing is read again only when the
// directory's modification time moved, or while that time is too recent to be trusted.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "media/file_stamp.h"

namespace media {

// One directory's kept listing: its names as they are and by their case-folded form.
struct Listing {
  FileStamp stamp;
  std::unordered_set<std::string> exact;
  std::unordered_map<std::string, std::string> by_folded_name;
};

// The real path of the regular file reached from `root` (a directory path ending in '/', or
// empty for the current directory) through `parts`, each matched ignoring case (an exact match
// wins); empty when there is none.
std::string FindFileNoCase(const std::string& root, const std::vector<std::string>& parts);

// The real name in directory `dir` that matches `name` ignoring case, or empty.
std::string FindEntryNoCase(const std::string& dir, const std::string& name);

// Whether directory `dir` holds an entry whose case-folded name starts with `folded_prefix`.
bool AnyEntryWithPrefix(const std::string& dir, std::string_view folded_prefix);

void ResetDirectoryCache();

}  // namespace media
