/*
 * Converts between Shift-JIS (code page 932), UTF-8 and UTF-32 through iconv, with every
 * conversion going through one helper that writes a replacement for each byte that will not
 * convert and carries on. SjisText caches the Shift-JIS form of each literal, keyed by its
 * address, so each literal is converted once.
 */
#include "host/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <vector>

namespace host {

namespace {
// Converts with iconv, replacing each byte that does not convert by `replacement` (in the
// target encoding) and carrying on.
std::string Convert(const char* from, const char* to, std::string_view input,
                    std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  // When iconv cannot open this pair of encodings, the input comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
  std::string out;
  // When the buffer fills (E2BIG), the loop appends what was written and calls iconv again with
  // the rest, so the size only sets how many passes it takes.
  std::vector<char> buffer(input.size() * 4 + 16);
  char* in_ptr = const_cast<char*>(input.data());
  size_t in_left = input.size();
  while (in_left > 0) {
    char* out_ptr = buffer.data();
    size_t out_left = buffer.size();
    size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out.append(buffer.data(), buffer.size() - out_left);
    // On an invalid or incomplete sequence, one byte is skipped and conversion resumes at the
    // next; for example, a lone lead byte at the end becomes one replacement.
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out.append(replacement);
      ++in_ptr;
      --in_left;
    }
  }
  iconv_close(cd);
  return out;
}
}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
  return Convert("CP932", "UTF-8", sjis, "\xEF\xBF\xBD");
}

std::u32string SjisToUtf32(std::string_view sjis) {
  // The replacement is U+FFFD as four little-endian bytes, so the result stays a whole number of
  // 32-bit units.
  std::string bytes = Convert("CP932", "UTF-32LE", sjis, std::string_view("\xFD\xFF\0\0", 4));
  std::u32string out(bytes.size() / 4, U'\0');
  for (size_t i = 0; i < out.size(); ++i) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
    // Each unit is assembled little-endian whatever the host's byte order, matching the UTF-32LE
    // target.
    out[i] = static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
  }
  return out;
}

std::string Utf8ToSjis(std::string_view utf8) { return Convert("UTF-8", "CP932", utf8, "?"); }

const std::string& SjisText(const char* utf8_literal) {
  // Process-wide, never reset: callers keep the references it hands out, across restarts too.
  static std::map<const char*, std::string> converted;
  // The key is the pointer, not the text, so two literals with equal text get separate entries;
  // std::map nodes never move, so references handed out stay valid.
  auto [it, added] = converted.try_emplace(utf8_literal);
  if (added) it->second = Utf8ToSjis(utf8_literal);
  return it->second;
}

}  // namespace host
