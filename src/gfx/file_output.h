#pragma once
// Writing a picture file so that a failure never leaves a partial file under the final name.
#include <cstdio>
#include <functional>
#include <string>

namespace gfx {

// Opens `path` + ".part", lets `write` fill it, and renames it over `path` when `write` and
// the close succeed; otherwise removes it and answers false.
bool ReplaceFile(const std::string& path, const std::function<bool(FILE*)>& write);

}  // namespace gfx
