#include "game/sjis_text.h"

#include <map>

#include "host/text_encoding.h"

namespace game {

const std::string& SjisText(const char* utf8) {
  // Process-wide, never reset: callers keep the references it hands out, across restarts too.
  static std::map<std::string, std::string, std::less<>> converted;
  auto [it, added] = converted.try_emplace(utf8);
  if (added) it->second = host::Utf8ToSjis(utf8);
  return it->second;
}

}  // namespace game
