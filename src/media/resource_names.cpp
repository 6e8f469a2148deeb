#include "media/resource_names.h"

#include "host/text_encoding.h"

namespace media {

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A byte below 0x40 is never the second byte of a double-byte character: after a stray lead
// byte it keeps its own meaning, so "\x81/.." still has a ".." part.
bool CanBeTrailByte(unsigned char c) { return c >= 0x40 && c != 0x7F; }

// Calls `visit(index)` for each byte that is not the trail byte of a double-byte character.
template <typename Visit>
void ForEachSingleOrLead(std::string_view text, Visit visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    visit(i);
    if (host::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
        CanBeTrailByte(static_cast<unsigned char>(text[i + 1])))
      ++i;
  }
}
}  // namespace

bool IsAbsoluteName(std::string_view name) {
  return (!name.empty() && IsSeparator(name[0])) || (name.size() >= 2 && name[1] == ':');
}

bool SplitResourceName(std::string_view name, std::vector<std::string>& parts) {
  parts.clear();
  if (IsAbsoluteName(name)) return false;
  size_t begin = 0;
  bool ok = true;
  auto take = [&](size_t end) {
    std::string_view part = name.substr(begin, end - begin);
    if (part == "..") ok = false;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    begin = end + 1;
  };
  ForEachSingleOrLead(name, [&](size_t i) {
    if (IsSeparator(name[i])) take(i);
  });
  if (begin < name.size()) take(name.size());
  // A name that ends in a separator names a directory, not a file.
  std::string_view file_part = name.substr(FileNamePartStart(name));
  return ok && !parts.empty() && !file_part.empty() && file_part != ".";
}

size_t FileNamePartStart(std::string_view name) {
  size_t start = 0;
  ForEachSingleOrLead(name, [&](size_t i) {
    if (IsSeparator(name[i])) start = i + 1;
  });
  return start;
}

std::string WithDefaultExtension(std::string_view name, std::string_view default_ext) {
  std::string result(name);
  if (default_ext.empty() || default_ext[0] != '.') return result;
  if (name.substr(FileNamePartStart(name)).find('.') == std::string_view::npos)
    result += default_ext;
  return result;
}

std::string FoldNameCase(std::string_view name) {
  std::string folded(name);
  ForEachSingleOrLead(name, [&](size_t i) {
    if (folded[i] >= 'A' && folded[i] <= 'Z') folded[i] = static_cast<char>(folded[i] - 'A' + 'a');
  });
  return folded;
}

}  // namespace media
