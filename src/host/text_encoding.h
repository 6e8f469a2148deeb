#pragma once
// Shift-JIS (code page 932) conversions, for drawing and tracing only: the engine keeps text
// as Shift-JIS bytes everywhere else.
#include <string>
#include <string_view>

namespace host {

inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

std::string SjisToUtf8(std::string_view sjis);
std::u32string SjisToUtf32(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
// The Shift-JIS bytes of a UTF-8 text literal of the engine's own (a message, a caption), converted
// on first use and kept for the life of the program.
const std::string& SjisText(const char* utf8_literal);

}  // namespace host
