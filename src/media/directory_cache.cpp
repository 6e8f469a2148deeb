/*
 * Caches directory listings so names can be matched ignoring case. ListingOf keeps a Listing per
 * directory path in state.listings and rereads it when the directory's stamp no longer matches.
 * Each Listing holds the exact names and a map from folded name to real name. FindEntryNoCase
 * tries the exact name first and then the folded one. FindFileNoCase walks directory parts with
 * it, and AnyEntryWithPrefix scans the folded keys. ResetDirectoryCache drops everything.
 */
#include "media/directory_cache.h"

#include <dirent.h>
#include <sys/stat.h>


#include "host/text_encoding.h"
#include "media/file_stamp.h"
#include "media/resource_names.h"
#include "media/state.h"

namespace media {

namespace {

bool IsValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Lead bytes give the count of continuation bytes. Bytes 0x80 to 0xBF and 0xF8 and above give
    // 4, which is refused. Example: C3 A9 has one continuation byte.
    size_t follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is refused.
    if (follow == 4 || text.size() - i <= follow) return false;
    for (size_t k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += follow + 1;
  }
  return true;
}

bool HasHighBytes(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// The smaller of two real names wins a shared key, so the choice does not depend on the order in
// which the directory lists them.
void AddKey(Listing& listing, std::string key, const std::string& name) {
  auto [it, inserted] = listing.by_folded_name.try_emplace(std::move(key), name);
  if (!inserted && name < it->second) it->second = name;
}

bool ReadListing(const std::string& dir, Listing& listing) {
  DIR* handle = opendir(dir.empty() ? "." : dir.c_str());
  if (!handle) return false;
  std::vector<std::string> utf8_names;
  while (dirent* entry = readdir(handle)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    AddKey(listing, FoldNameCase(name), name);
    if (HasHighBytes(name) && IsValidUtf8(name)) utf8_names.push_back(name);
    listing.exact.insert(std::move(name));
  }
  closedir(handle);
  // Names stored on disk in UTF-8 also answer to their Shift-JIS spelling; a real Shift-JIS name
  // keeps its key.
  for (const std::string& name : utf8_names)
    listing.by_folded_name.try_emplace(FoldNameCase(host::Utf8ToSjis(name)), name);
  return true;
}

const Listing* ListingOf(const std::string& dir) {
  struct stat info {};
  // The directory is stat'ed first, so a removed directory gives null instead of a stale cached
  // listing. An empty path means the current directory.
  if (stat(dir.empty() ? "." : dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return nullptr;
  auto it = state.listings.find(dir);
  if (it != state.listings.end() && StillMatches(it->second.stamp, info)) return &it->second;
  Listing fresh;
  fresh.stamp = StampOf(info);
  if (!ReadListing(dir, fresh)) return nullptr;
  // A stale entry is replaced by the new listing.
  return &(state.listings[dir] = std::move(fresh));
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string FindEntryNoCase(const std::string& dir, const std::string& name) {
  const Listing* listing = ListingOf(dir);
  if (!listing) return {};
  // An exact hit returns the name as given, without folding.
  if (listing->exact.count(name)) return name;
  auto it = listing->by_folded_name.find(FoldNameCase(name));
  return it == listing->by_folded_name.end() ? std::string() : it->second;
}

namespace {
// Walks from `root` through the directory parts; `dir` receives the real path ending in '/'.
bool WalkDirectories(const std::string& root, const std::vector<std::string>& parts, size_t count,
                     std::string& dir) {
  dir = root;
  for (size_t i = 0; i < count; ++i) {
    std::string real = FindEntryNoCase(dir, parts[i]);
    if (real.empty()) return false;
    dir += real;
    dir += '/';
  }
  // The final directory must itself be listable, even when there are no parts.
  return ListingOf(dir) != nullptr;
}
}  // namespace

std::string FindFileNoCase(const std::string& root, const std::vector<std::string>& parts) {
  std::string dir;
  // All parts but the last are directories; the last must name a regular file.
  if (parts.empty() || !WalkDirectories(root, parts, parts.size() - 1, dir)) return {};
  std::string real = FindEntryNoCase(dir, parts.back());
  if (real.empty() || !IsRegularFile(dir + real)) return {};
  return dir + real;
}

bool AnyEntryWithPrefix(const std::string& dir, std::string_view folded_prefix) {
  const Listing* listing = ListingOf(dir);
  if (!listing) return false;
  // The prefix is compared with folded keys, including the Shift-JIS aliases, so the caller must
  // pass it already folded.
  for (const auto& [folded, real] : listing->by_folded_name)
    if (folded.starts_with(folded_prefix)) return true;
  return false;
}

void ResetDirectoryCache() { state.listings.clear(); }

}  // namespace media
