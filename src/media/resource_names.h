#pragma once
// Resource names as scripts and data files write them: Shift-JIS bytes with backslashes between
// the parts ("GRPH\BACK01.BMP"). A lead byte always takes the next byte with it, so a trail
// byte of 0x5C is never a separator and a trail byte in 'A'..'Z' is never case-folded.
#include <string>
#include <string_view>
#include <vector>

namespace media {

// The name begins with a backslash or slash, or has a drive colon as its second character.
bool IsAbsoluteName(std::string_view name);

// Splits a relative name at backslashes (and slashes) into its parts, dropping empty and "."
// parts. Absolute names, names with a ".." part and names without parts give false.
bool SplitResourceName(std::string_view name, std::vector<std::string>& parts);

// Where the file-name part of the name begins (after the last separator).
size_t FileNamePartStart(std::string_view name);

// The name with `default_ext` appended when the extension begins with "." and the file-name part
// has no extension of its own.
std::string WithDefaultExtension(std::string_view name, std::string_view default_ext);

// ASCII letters folded to lower case, Shift-JIS trail bytes left alone: the key under which names
// are compared without regard to case.
std::string FoldNameCase(std::string_view name);

}  // namespace media
