#pragma once
// The screens' fixed texts are written here in UTF-8 and used in Shift-JIS, converted once.
#include <string>

namespace game {

const std::string& SjisText(const char* utf8);

}  // namespace game
