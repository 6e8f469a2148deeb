#pragma once
// The additional-information viewer: the game's README.TXT (Shift-JIS) in the console window.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The text's lines (LF or CRLF) as far as it is text: it ends before the first byte that no
// text holds (a NUL, another control character, a lead byte without its second byte).
std::vector<std::string> ReadmeLines(const std::vector<uint8_t>& bytes);
// Loads README.TXT into the viewer; false when there is no such file.
bool LoadReadme(std::vector<std::string>& lines);
// The viewer modally, or the "no information" box.
void ShowInformation();

}  // namespace app
